// The publisher services, haptics and sound in one place: adverts, analytics, consent,
// cross-promotion, the cohort debug menu, the build region, the haptics and the audio. Behaviours
// reach them through Services::Current(). The bundle is an engine system: add it to the runtime
// (Runtime::AddSystem), which then delivers the queued service callbacks at the start of each
// frame, on the main thread. Make it before the runtime and let it outlive it, since behaviours
// unsubscribe as they go.
#pragma once

#include <filesystem>

#include "engine/audio/AudioService.h"
#include "engine/scene/FrameSystem.h"
#include "engine/services/AdvertPolicy.h"
#include "engine/services/BuildRegion.h"
#include "engine/services/CallbackQueue.h"
#include "engine/services/HapticService.h"
#include "engine/services/JsonLinesAnalytics.h"
#include "engine/services/LocalAdvertService.h"
#include "engine/services/LocalCohortMenu.h"
#include "engine/services/LocalConsentService.h"
#include "engine/services/LocalCrossPromotion.h"
#include "engine/services/PrivacyRegion.h"

namespace engine {

struct ServicesOptions {
    // The player's data folder, for the analytics reports and the consent answer; empty for the
    // one LocateDataFolder finds.
    std::filesystem::path dataFolder;
    AdvertPolicy adverts = AdvertPolicy::Interactive;
    AdvertTimings advertTimings;
    InterstitialRules interstitials;
    PrivacyRegion privacyRegion = PrivacyRegion::Eea;
    BuildRegion buildRegion = BuildRegion::Global;
};

class Services : public FrameSystem {
public:
    // Throws std::runtime_error, with the reason, when no data folder can be found or made.
    explicit Services(ServicesOptions options = {});
    ~Services() override;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // The one bundle of the process; null when none exists.
    static Services* Current();

    AdvertService& Adverts() { return adverts_; }
    AnalyticsService& Analytics() { return analytics_; }
    ConsentService& Consent() { return consent_; }
    CrossPromotionService& CrossPromotion() { return crossPromotion_; }
    CohortMenuService& CohortMenu() { return cohortMenu_; }
    HapticService& Haptics() { return haptics_; }
    AudioService& Audio() { return audio_; }

    BuildRegion Region() const { return region_; }
    bool IsChineseMarketBuild() const { return region_ == BuildRegion::China; }

    AdvertPolicy GetAdvertPolicy() const { return adverts_.Policy(); }
    void SetAdvertPolicy(AdvertPolicy policy) { adverts_.SetPolicy(policy); }

    const std::filesystem::path& DataFolder() const { return dataFolder_; }

    // Delivers the callbacks queued in earlier frames, then moves the simulated adverts on by the
    // frame's real duration.
    void BeginFrame() override;

private:
    std::filesystem::path dataFolder_;
    BuildRegion region_;
    CallbackQueue callbacks_;
    LocalAdvertService adverts_;
    JsonLinesAnalytics analytics_;
    LocalConsentService consent_;
    LocalCrossPromotion crossPromotion_;
    LocalCohortMenu cohortMenu_;
    HapticService haptics_;
    AudioService audio_;
};

}  // namespace engine
