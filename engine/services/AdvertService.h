// The advertising service: banner, interstitial and rewarded video. Every callback arrives on the
// main thread in a later frame, never inside the request. A callback may outlive the behaviour
// that asked (a scene reload while an advert is up): capture a Ref to the asker, not `this`.
#pragma once

#include <functional>
#include <optional>

#include "engine/services/ShowingAdvert.h"

namespace engine {

class AdvertService {
public:
    // Positive, so that 0 can stand for "not subscribed".
    using ListenerId = int;

    virtual ~AdvertService() = default;

    virtual bool IsRewardedVideoAvailable() const = 0;
    // Called with true each time a rewarded video has loaded and with false each time the one
    // loaded is gone (taken for showing, or adverts became unavailable).
    virtual ListenerId SubscribeRewardedVideoLoaded(std::function<void(bool available)> listener) = 0;
    // Unknown or already removed ids are ignored.
    virtual void UnsubscribeRewardedVideoLoaded(ListenerId id) = 0;
    // `onClosed` always comes, with true only when the video was watched to its end; a request
    // with no video available is answered false.
    virtual void ShowRewardedVideo(std::function<void(bool watched)> onClosed) = 0;
    // `onClosed` always comes, also when the service's own conditions let no advert show.
    virtual void ShowInterstitial(std::function<void()> onClosed) = 0;
    // The level the player is on, counted from 1, for the service's own display conditions.
    virtual void PlayerReachedLevel(int level) = 0;
    // `onDisplayed` comes with the banner's height in reference-canvas pixels once it is on
    // screen; not at all when no banner can be shown or it is hidden first.
    virtual void ShowBanner(std::function<void(float height)> onDisplayed) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerShown() const = 0;

    // For the advert overlay: the full-screen advert showing now, and its close button.
    virtual std::optional<ShowingAdvert> Showing() const = 0;
    virtual void CloseAdvert() = 0;
};

}  // namespace engine
