#include "game/frame/LeaderboardStanding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Random.h"
#include "game/frame/SaveData.h"

namespace game {
namespace {

constexpr int32_t Int32Max = std::numeric_limits<int32_t>::max();

class LeaderboardStandingTest : public ::testing::Test {
protected:
    void SetUp() override { LeaderboardStanding::ForgetLastRise(); }
    void TearDown() override { LeaderboardStanding::ForgetLastRise(); }
};

TEST_F(LeaderboardStandingTest, TheRankGainIsAShareOfTheScoreFromThreeTo123Places) {
    struct Case {
        int32_t levelScore;
        float rate;
        int32_t gain;
    };
    const std::vector<Case> cases = {
        {0, LeaderboardStanding::MaxGainRate, 3},
        {30, LeaderboardStanding::MaxGainRate, 3},
        {59, 0.1f, 5},  // 5.9 is truncated, not rounded
        {100, 0.05f, 5},
        {2000, 0.05f, 100},
        {2000, LeaderboardStanding::MaxGainRate, 123},
        {Int32Max, LeaderboardStanding::MaxGainRate, 123},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LeaderboardStanding::RankGain(c.levelScore, c.rate), c.gain)
            << c.levelScore << " at " << c.rate;
    }
}

TEST_F(LeaderboardStandingTest, TheRankNeverPassesFirstAndNeverGetsWorse) {
    EXPECT_EQ(LeaderboardStanding::RankAfter(15894, 123), 15771);
    EXPECT_EQ(LeaderboardStanding::RankAfter(2, 3), 1);
    EXPECT_EQ(LeaderboardStanding::RankAfter(1, 3), 1);
    EXPECT_EQ(LeaderboardStanding::RankAfter(40, -5), 40);
}

TEST_F(LeaderboardStandingTest, ALevelScoresItsCoinsTimesTheMultiplierWithAtLeastOneCoin) {
    EXPECT_EQ(LeaderboardStanding::LevelScore(3, 12), 36);
    EXPECT_EQ(LeaderboardStanding::LevelScore(5, 0), 5) << "no coins count as one";
    EXPECT_EQ(LeaderboardStanding::LevelScore(Int32Max, 2), Int32Max);
}

TEST_F(LeaderboardStandingTest, AClearMovesTheSavedStandingAndIsRememberedForTheRun) {
    SaveData data;
    engine::Random random(7);
    const LeaderboardRise rise = LeaderboardStanding::RecordClear(data, 36, random);

    EXPECT_EQ(rise.beforeRank, 15894);
    EXPECT_EQ(rise.afterRank, 15894 - 3) << "36 at any rate up to 0.1 gains the least, 3";
    EXPECT_EQ(data.CurrentRank, rise.afterRank);
    EXPECT_EQ(data.TotalScore, 36);
    EXPECT_EQ(LeaderboardStanding::LastRise(data), rise);

    // A save reset since (the debug menu's) leaves no rise to show for it.
    SaveData fresh;
    EXPECT_EQ(LeaderboardStanding::LastRise(fresh), std::nullopt);
}

TEST_F(LeaderboardStandingTest, TheTotalScoreStopsAtTheLargestInt32) {
    SaveData data;
    data.TotalScore = Int32Max - 10;
    engine::Random random(1);
    LeaderboardStanding::RecordClear(data, 100, random);
    EXPECT_EQ(data.TotalScore, Int32Max);

    data.AddTotalScore(int64_t{Int32Max} * 4);
    EXPECT_EQ(data.TotalScore, Int32Max);
}

}  // namespace
}  // namespace game
