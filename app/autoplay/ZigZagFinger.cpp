#include "app/autoplay/ZigZagFinger.h"

#include <algorithm>

namespace app {
namespace {

// Each sweep ends this far across the screen on its side, as shares of the width: well clear of
// the edges, where a real thumb runs out of glass.
constexpr float NearShare = 0.6f;
constexpr float FarShare = 0.85f;
constexpr double ShortestSweepSeconds = 0.4;
constexpr double LongestSweepSeconds = 1.2;

}  // namespace

float ZigZagFinger::ShareAt(double seconds) {
    if (!started_) {
        started_ = true;
        towardsRight_ = std::bernoulli_distribution(0.5)(random_);
        NextSweep(seconds);
    }
    while (seconds >= sweepEnd_) {
        fromShare_ = toShare_;
        towardsRight_ = !towardsRight_;
        NextSweep(sweepEnd_);
    }
    const double progress = (seconds - sweepStart_) / (sweepEnd_ - sweepStart_);
    return fromShare_ + (toShare_ - fromShare_) * static_cast<float>(std::clamp(progress, 0.0, 1.0));
}

void ZigZagFinger::NextSweep(double from) {
    const float reach = std::uniform_real_distribution<float>(NearShare, FarShare)(random_);
    toShare_ = towardsRight_ ? reach : 1.0f - reach;
    sweepStart_ = from;
    sweepEnd_ =
        from + std::uniform_real_distribution<double>(ShortestSweepSeconds, LongestSweepSeconds)(random_);
}

}  // namespace app
