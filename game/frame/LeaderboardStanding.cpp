#include "game/frame/LeaderboardStanding.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Random.h"
#include "game/frame/SaveData.h"

namespace game {
namespace {

// Lives for the run, like the skin reward window's interstitial flag.
std::optional<LeaderboardRise> lastRise;

}  // namespace

int32_t LeaderboardStanding::LevelScore(int32_t coinMultiplier, int32_t pickedCoinCount) {
    const int64_t coins = std::max(pickedCoinCount, 1);
    return static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{coinMultiplier} * coins, 0, std::numeric_limits<int32_t>::max()));
}

int32_t LeaderboardStanding::RankGain(int32_t levelScore, float rate) {
    const double gain = std::trunc(static_cast<double>(rate) * static_cast<double>(levelScore));
    return static_cast<int32_t>(std::clamp<double>(gain, MinRankGain, MaxRankGain));
}

int32_t LeaderboardStanding::RankAfter(int32_t rankBefore, int32_t gain) {
    const int64_t after = int64_t{rankBefore} - std::max(gain, 0);
    return static_cast<int32_t>(std::clamp<int64_t>(after, 1, std::max(rankBefore, 1)));
}

LeaderboardRise LeaderboardStanding::RecordClear(SaveData& data, int32_t levelScore, engine::Random& random) {
    const int32_t gain = RankGain(levelScore, random.Range(MinGainRate, MaxGainRate));
    const LeaderboardRise rise{.beforeRank = data.CurrentRank,
                               .afterRank = RankAfter(data.CurrentRank, gain),
                               .levelScore = levelScore};
    data.CurrentRank = rise.afterRank;
    data.AddTotalScore(levelScore);
    lastRise = rise;
    return rise;
}

std::optional<LeaderboardRise> LeaderboardStanding::LastRise(const SaveData& data) {
    if (lastRise && lastRise->afterRank == data.CurrentRank) {
        return lastRise;
    }
    return std::nullopt;
}

void LeaderboardStanding::ForgetLastRise() {
    lastRise.reset();
}

}  // namespace game
