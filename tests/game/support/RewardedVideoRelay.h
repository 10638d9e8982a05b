// What GameManager does for the windows in a main scene without it: turns the advert service's
// video notices into events.
#pragma once

#include "engine/services/AdvertService.h"
#include "game/frame/AdsEventType.h"
#include "game/frame/InGameEvents.h"

namespace game::testing {

class RewardedVideoRelay {
public:
    explicit RewardedVideoRelay(engine::AdvertService& adverts) : _adverts(adverts) {
        _id = _adverts.SubscribeRewardedVideoLoaded([](bool available) {
            InGameEvents::Trigger(available ? AdsEventType::RewardedAdAvailable
                                            : AdsEventType::RewardedAdUnavailable);
        });
    }
    ~RewardedVideoRelay() { _adverts.UnsubscribeRewardedVideoLoaded(_id); }
    RewardedVideoRelay(const RewardedVideoRelay&) = delete;
    RewardedVideoRelay& operator=(const RewardedVideoRelay&) = delete;

private:
    engine::AdvertService& _adverts;
    engine::AdvertService::ListenerId _id = 0;
};

}  // namespace game::testing
