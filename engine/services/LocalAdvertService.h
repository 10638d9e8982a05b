// Adverts without an advertising network: a rewarded video "loads" for a short while, full-screen
// adverts run a countdown on the advert overlay, and headless runs settle them by policy. Like a
// publisher's service it paces interstitials by rules of its own (engine/services/InterstitialPacing.h).
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/services/AdvertPolicy.h"
#include "engine/services/AdvertService.h"
#include "engine/services/CallbackQueue.h"
#include "engine/services/InterstitialPacing.h"

namespace engine {

struct AdvertTimings {
    float rewardedLoadSeconds = 1.5f;
    float rewardedSeconds = 5.0f;
    float interstitialSeconds = 3.0f;
    float bannerHeight = 150.0f;
};

class LocalAdvertService : public AdvertService {
public:
    LocalAdvertService(CallbackQueue& callbacks, AdvertPolicy policy, AdvertTimings timings = {},
                       InterstitialRules interstitials = {});

    bool IsRewardedVideoAvailable() const override { return rewarded_ == RewardedState::Ready; }
    ListenerId SubscribeRewardedVideoLoaded(std::function<void(bool available)> listener) override;
    void UnsubscribeRewardedVideoLoaded(ListenerId id) override;
    void ShowRewardedVideo(std::function<void(bool watched)> onClosed) override;
    void ShowInterstitial(std::function<void()> onClosed) override;
    void PlayerReachedLevel(int level) override { interstitials_.LevelReached(level); }
    void ShowBanner(std::function<void(float height)> onDisplayed) override;
    void HideBanner() override;
    bool IsBannerShown() const override { return bannerShown_; }

    std::optional<ShowingAdvert> Showing() const override;
    void CloseAdvert() override;

    AdvertPolicy Policy() const { return policy_; }
    // Taking adverts away drops the loaded video and the banner; bringing them back starts a load.
    void SetPolicy(AdvertPolicy policy);

    // Runs the simulated load, the overlay countdown and the wait between interstitials; real
    // (unscaled) seconds, since a game that pauses its clock for an advert must still see the
    // advert end.
    void Advance(float seconds);

private:
    enum class RewardedState { Off, Loading, Ready, Showing };

    struct Show {
        ShowingAdvert advert;
        std::function<void(bool watched)> onClosed;
    };

    void StartLoading();
    void Notify(bool available);
    void Finish(bool watched);
    bool CanShow() const { return policy_ != AdvertPolicy::Unavailable && !show_; }

    CallbackQueue& callbacks_;
    AdvertPolicy policy_;
    AdvertTimings timings_;
    InterstitialPacing interstitials_;

    RewardedState rewarded_ = RewardedState::Off;
    float loadLeft_ = 0.0f;
    std::vector<std::pair<ListenerId, std::function<void(bool)>>> listeners_;
    ListenerId nextListenerId_ = 1;

    std::optional<Show> show_;

    bool bannerShown_ = false;
    // A display is delivered only if no hide came after the request that posted it.
    int bannerGeneration_ = 0;
};

}  // namespace engine
