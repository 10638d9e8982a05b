// The player's place on the leaderboard. There is no server: the rank is a number in the save data
// that every cleared level improves by a share of the level's score, and TotalScore adds the
// scores up. Both the live result window (at each clear) and the leaderboard windows go through
// here, so that the rule is kept in one place.
//
// The last rise is kept in memory for the run, so that the leaderboard opened later from the home
// window can show where the player came from; after a restart there is none.
#pragma once

#include <cstdint>
#include <optional>

namespace engine {
class Random;
}

namespace game {

struct SaveData;

// One cleared level's move up the board.
struct LeaderboardRise {
    int32_t beforeRank = 1;
    int32_t afterRank = 1;
    int32_t levelScore = 0;

    bool operator==(const LeaderboardRise&) const = default;
};

class LeaderboardStanding {
public:
    LeaderboardStanding() = delete;

    // A level gains a random share of its score in places, within these bounds.
    static constexpr float MinGainRate = 0.03f;
    static constexpr float MaxGainRate = 0.1f;
    static constexpr int32_t MinRankGain = 3;
    static constexpr int32_t MaxRankGain = 123;

    // The score of a cleared level: the end run's multiplier times the coins picked, a level
    // without coins counting as one coin. Kept within int32.
    static int32_t LevelScore(int32_t coinMultiplier, int32_t pickedCoinCount);
    // The places a level's score gains at a share `rate` of it, truncated and kept within the
    // bounds above.
    static int32_t RankGain(int32_t levelScore, float rate);
    // The rank after a gain: never better than 1, never worse than before.
    static int32_t RankAfter(int32_t rankBefore, int32_t gain);

    // A cleared level: adds its score to TotalScore and moves CurrentRank up by the gain at a rate
    // drawn from `random`. The rise is remembered as the last one. Returns it.
    static LeaderboardRise RecordClear(SaveData& data, int32_t levelScore, engine::Random& random);

    // The rise of the last clear of this run, when the save still stands where it left the player
    // (a save reset since then has no rise to show).
    static std::optional<LeaderboardRise> LastRise(const SaveData& data);
    static void ForgetLastRise();
};

}  // namespace game
