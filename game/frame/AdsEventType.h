// Advertising-service news relayed on the event bus (banner shown, rewarded video availability).
#pragma once

#include <cstdint>

namespace game {

enum class AdsEventType : int32_t {
    BannerAdsDisplayed = 0,
    RewardedAdAvailable = 1,
    RewardedAdUnavailable = 2,
};

}  // namespace game
