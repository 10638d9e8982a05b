// The full-screen advert on screen now, as the advert overlay draws it: what kind it is and how
// much of its countdown is left.
#pragma once

namespace engine {

enum class AdvertKind { RewardedVideo, Interstitial };

struct ShowingAdvert {
    AdvertKind kind = AdvertKind::Interstitial;
    float durationSeconds = 0.0f;
    float remainingSeconds = 0.0f;
};

}  // namespace engine
