#include "engine/services/LocalAdvertService.h"

#include <algorithm>
#include <cmath>

namespace engine {

LocalAdvertService::LocalAdvertService(CallbackQueue& callbacks, AdvertPolicy policy, AdvertTimings timings,
                                       InterstitialRules interstitials)
    : callbacks_(callbacks), policy_(policy), timings_(timings), interstitials_(interstitials) {
    if (policy_ != AdvertPolicy::Unavailable) {
        StartLoading();
    }
}

AdvertService::ListenerId LocalAdvertService::SubscribeRewardedVideoLoaded(
    std::function<void(bool)> listener) {
    const ListenerId id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void LocalAdvertService::UnsubscribeRewardedVideoLoaded(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void LocalAdvertService::ShowRewardedVideo(std::function<void(bool watched)> onClosed) {
    if (!CanShow() || rewarded_ != RewardedState::Ready) {
        callbacks_.Post([onClosed = std::move(onClosed)] {
            if (onClosed) {
                onClosed(false);
            }
        });
        return;
    }
    rewarded_ = RewardedState::Showing;
    // Posted before Finish can post onClosed, so listeners hear that the video is gone before the
    // asker hears the result.
    Notify(false);
    show_ = Show{{AdvertKind::RewardedVideo, timings_.rewardedSeconds, timings_.rewardedSeconds},
                 std::move(onClosed)};
    // CanShow has ruled out Unavailable, so this is Complete, which reports true, or Abort, which
    // reports false; show_ is empty again before the method returns.
    if (policy_ != AdvertPolicy::Interactive) {
        Finish(policy_ == AdvertPolicy::Complete);
    }
}

void LocalAdvertService::ShowInterstitial(std::function<void()> onClosed) {
    auto closed = [onClosed = std::move(onClosed)](bool) {
        if (onClosed) {
            onClosed();
        }
    };
    if (!CanShow() || !interstitials_.MayShow()) {
        callbacks_.Post([closed = std::move(closed)] { closed(false); });
        return;
    }
    interstitials_.Shown();
    show_ = Show{{AdvertKind::Interstitial, timings_.interstitialSeconds, timings_.interstitialSeconds},
                 std::move(closed)};
    if (policy_ != AdvertPolicy::Interactive) {
        Finish(policy_ == AdvertPolicy::Complete);
    }
}

void LocalAdvertService::ShowBanner(std::function<void(float height)> onDisplayed) {
    if (policy_ == AdvertPolicy::Unavailable) {
        return;
    }
    // The generation is captured at request time: if it is 4 here and HideBanner raises it to 5
    // before delivery, the callback does nothing.
    callbacks_.Post([this, generation = bannerGeneration_, onDisplayed = std::move(onDisplayed)] {
        if (generation != bannerGeneration_ || policy_ == AdvertPolicy::Unavailable) {
            return;
        }
        bannerShown_ = true;
        if (onDisplayed) {
            onDisplayed(timings_.bannerHeight);
        }
    });
}

void LocalAdvertService::HideBanner() {
    ++bannerGeneration_;
    bannerShown_ = false;
}

std::optional<ShowingAdvert> LocalAdvertService::Showing() const {
    if (!show_) {
        return std::nullopt;
    }
    return show_->advert;
}

void LocalAdvertService::CloseAdvert() {
    // An advert that reaches the end of its countdown closes itself, so a close is always early.
    if (show_) {
        Finish(false);
    }
}

void LocalAdvertService::SetPolicy(AdvertPolicy policy) {
    const AdvertPolicy old = std::exchange(policy_, policy);
    if (policy == AdvertPolicy::Unavailable && old != AdvertPolicy::Unavailable) {
        // Listeners were told true only for a ready video, so a load still under way is dropped
        // without a notice.
        if (rewarded_ == RewardedState::Ready) {
            Notify(false);
        }
        // A video already on screen keeps its countdown, and Finish later picks Off or a new load
        // from the policy in force then.
        if (rewarded_ != RewardedState::Showing) {
            rewarded_ = RewardedState::Off;
        }
        HideBanner();
    } else if (old == AdvertPolicy::Unavailable && policy != AdvertPolicy::Unavailable &&
               rewarded_ == RewardedState::Off) {
        StartLoading();
    }
}

void LocalAdvertService::Advance(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        seconds = 0.0f;
    }
    interstitials_.Advance(seconds);
    if (rewarded_ == RewardedState::Loading) {
        loadLeft_ -= seconds;
        if (loadLeft_ <= 0.0f) {
            rewarded_ = RewardedState::Ready;
            Notify(true);
        }
    }
    // After the load, so that a video ending now starts its next load with the full delay.
    if (show_) {
        show_->advert.remainingSeconds = std::max(show_->advert.remainingSeconds - seconds, 0.0f);
        if (show_->advert.remainingSeconds <= 0.0f) {
            Finish(true);
        }
    }
}

void LocalAdvertService::StartLoading() {
    rewarded_ = RewardedState::Loading;
    loadLeft_ = timings_.rewardedLoadSeconds;
}

void LocalAdvertService::Notify(bool available) {
    callbacks_.Post([this, available] {
        // Listeners may unsubscribe (themselves or others) while being told.
        std::vector<ListenerId> ids;
        // The ids are copied and each is looked up again before its call, so a listener removed
        // during the round is skipped and one added waits for the next notice.
        for (const auto& entry : listeners_) {
            ids.push_back(entry.first);
        }
        for (ListenerId id : ids) {
            auto found = std::find_if(listeners_.begin(), listeners_.end(),
                                      [id](const auto& entry) { return entry.first == id; });
            if (found != listeners_.end() && found->second) {
                // Called through a copy, because a listener that unsubscribes itself would
                // otherwise destroy the function while it runs.
                std::function<void(bool)> listener = found->second;
                listener(available);
            }
        }
    });
}

void LocalAdvertService::Finish(bool watched) {
    // Requires a value in show_, which the callers set or check first; emptying it here lets the
    // next advert be shown even before onClosed is delivered.
    Show show = std::move(*show_);
    show_.reset();
    if (show.advert.kind == AdvertKind::RewardedVideo) {
        if (policy_ == AdvertPolicy::Unavailable) {
            rewarded_ = RewardedState::Off;
        } else {
            StartLoading();
        }
    }
    callbacks_.Post([onClosed = std::move(show.onClosed), watched] {
        if (onClosed) {
            onClosed(watched);
        }
    });
}

}  // namespace engine
