#include "app/autoplay/HeightRhythm.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>
#include <vector>

namespace app {
namespace {

constexpr double KeptSeconds = 30.0;
// Sightings farther apart than this leave a gap that is not filled in.
constexpr double LongestGap = 0.2;
// The sightings are compared on a grid this fine, seconds.
constexpr double GridStep = 0.05;
constexpr double RefineStep = 0.005;
constexpr double ShortestLoop = 0.5;
// A loop counts as seen to repeat when at least this long a stretch matches the one a loop before.
constexpr double MatchedSeconds = 1.0;
constexpr double RelearnSeconds = 0.25;
// Heights that stay within this of each other are standing still.
constexpr float StillRange = 0.05f;

// Heights on an even time grid from `start`; NaN across gaps.
struct HeightGrid {
    double start = 0.0;
    std::vector<float> heights;

    float At(double time) const {
        const double at = (time - start) / GridStep;
        const auto below = static_cast<std::ptrdiff_t>(std::floor(at));
        if (below < 0 || below + 1 >= static_cast<std::ptrdiff_t>(heights.size())) {
            return std::numeric_limits<float>::quiet_NaN();
        }
        const auto share = static_cast<float>(at - static_cast<double>(below));
        const auto index = static_cast<size_t>(below);
        return heights[index] + (heights[index + 1] - heights[index]) * share;
    }
};

}  // namespace

void HeightRhythm::See(double time, float height) {
    if (!seen_.empty() && time <= seen_.back().first) {
        return;
    }
    seen_.emplace_back(time, height);
    while (seen_.front().first < time - KeptSeconds) {
        seen_.pop_front();
    }
    if (time - learntAt_ >= RelearnSeconds) {
        learntAt_ = time;
        LearnPeriod();
    }
}

std::optional<float> HeightRhythm::SeenAt(double time) const {
    const auto after = std::ranges::lower_bound(seen_, time, {}, &std::pair<double, float>::first);
    if (after == seen_.end()) {
        return std::nullopt;
    }
    if (after->first == time) {
        return after->second;
    }
    if (after == seen_.begin()) {
        return std::nullopt;
    }
    const auto before = std::prev(after);
    if (after->first - before->first > LongestGap) {
        return std::nullopt;
    }
    const auto share = static_cast<float>((time - before->first) / (after->first - before->first));
    return before->second + (after->second - before->second) * share;
}

void HeightRhythm::LearnPeriod() {
    const auto [lowest, highest] = std::ranges::minmax(seen_ | std::views::values);
    const float range = highest - lowest;
    if (range < StillRange) {
        period_.reset();
        return;
    }
    HeightGrid grid{seen_.front().first, {}};
    for (double t = grid.start; t <= seen_.back().first; t += GridStep) {
        grid.heights.push_back(SeenAt(t).value_or(std::numeric_limits<float>::quiet_NaN()));
    }
    const float tolerance = 0.02f * range + 0.005f;
    const auto mismatch = [&](double period) -> std::optional<float> {
        float sum = 0.0f;
        int compared = 0;
        float low = std::numeric_limits<float>::infinity();
        float high = -low;
        for (size_t i = 0; i < grid.heights.size(); ++i) {
            const double t = grid.start + GridStep * static_cast<double>(i);
            const float now = grid.heights[i];
            const float before = grid.At(t - period);
            if (std::isnan(now) || std::isnan(before)) {
                continue;
            }
            sum += std::abs(now - before);
            ++compared;
            low = std::min(low, now);
            high = std::max(high, now);
        }
        // A stretch at rest matches itself at any shift: the compared stretch must hold a move.
        if (compared * GridStep < MatchedSeconds || high - low < 0.5f * range) {
            return std::nullopt;
        }
        return sum / static_cast<float>(compared);
    };
    // A loop once learnt needs only to be seen to go on.
    if (period_) {
        const std::optional<float> still = mismatch(*period_);
        if (still && *still <= tolerance) {
            return;
        }
    }
    const double span = seen_.back().first - seen_.front().first;
    for (double period = ShortestLoop; period <= span - MatchedSeconds; period += GridStep) {
        const std::optional<float> coarse = mismatch(period);
        if (!coarse || *coarse > tolerance) {
            continue;
        }
        double best = period;
        float bestMismatch = *coarse;
        for (double fine = period - GridStep; fine <= period + GridStep; fine += RefineStep) {
            const std::optional<float> off = mismatch(fine);
            if (off && *off < bestMismatch) {
                best = fine;
                bestMismatch = *off;
            }
        }
        period_ = best;
        return;
    }
}

float HeightRhythm::HeightAt(double time) const {
    if (seen_.empty()) {
        return 0.0f;
    }
    const float lowest = std::ranges::min(seen_ | std::views::values);
    if (!period_) {
        return lowest;
    }
    const double last = seen_.back().first;
    const double loops = std::ceil(std::max(0.0, time - last) / *period_);
    return SeenAt(time - loops * *period_).value_or(lowest);
}

}  // namespace app
