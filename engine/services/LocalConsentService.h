// Consent without a consent platform: the region comes from a setting, and the player's answer is
// kept in the save store record "PrivacyConsent" so that the banner is shown once, ever.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/platform/SaveStore.h"
#include "engine/services/CallbackQueue.h"
#include "engine/services/ConsentService.h"
#include "engine/services/PrivacyRegion.h"

namespace engine {

class LocalConsentService : public ConsentService {
public:
    static constexpr const char* RecordKey = "PrivacyConsent";

    // Reads the stored answer from the folder; a record that cannot be used is kept aside with a
    // warning and the player is asked again.
    LocalConsentService(CallbackQueue& callbacks, PrivacyRegion region, std::filesystem::path folder);

    void ShowConsentBanner() override;
    void IsConsentApplicable(std::function<void(bool applies)> onAnswer) override;
    void OpenConsentSettings() override { settingsOpen_ = true; }

    bool IsConsentBannerShown() const override { return bannerShown_; }
    bool IsConsentSettingsOpen() const override { return settingsOpen_; }
    // The answer holds for this run even when it cannot be stored (a warning says so).
    void AnswerConsent(bool accepted) override;
    void CloseConsentSettings() override { settingsOpen_ = false; }
    std::optional<bool> ConsentGiven() const override { return accepted_; }

    PrivacyRegion Region() const { return region_; }

private:
    bool Applies() const { return region_ == PrivacyRegion::Eea; }

    CallbackQueue& callbacks_;
    PrivacyRegion region_;
    SaveStore store_;
    std::optional<bool> accepted_;
    bool bannerShown_ = false;
    bool settingsOpen_ = false;
};

}  // namespace engine
