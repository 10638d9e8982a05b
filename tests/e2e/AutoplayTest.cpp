// The autoplay bot plays the real courses through the executable, from process start to the end of
// the level, and sums the run up in its result line.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <regex>
#include <string>

#include "tests/e2e/support/RunApp.h"
#include "tests/engine/platform/TempFolder.h"

namespace game {
namespace {

using testing::RunApp;
using testing::RunResult;

struct BotResult {
    std::string level;
    std::string outcome;
    int plates = -1;
    int coins = -1;
    int frames = -1;
    // What the result window was handed ("none" before the level is cleared), what the bot saw the
    // run earn on its way, and the fight enemies it saw blown away.
    std::string multiplier;
    int pathMultiplier = -1;
    int blows = -1;
    // Where the level's end paid out: "panel", "roof", "stand", or "none".
    std::string finish;
    // Which bot played: "normal" or "random".
    std::string bot;
};

// The one result line; a missing line leaves the outcome empty.
BotResult ReadResult(const std::string& output) {
    static const std::regex line(
        R"(result: level=(\S+) outcome=(\S+) plates=(\d+) coins=(\d+) frames=(\d+) sim_us_per_frame=[0-9.]+)");
    std::smatch match;
    BotResult result;
    if (std::regex_search(output, match, line)) {
        result.level = match[1];
        result.outcome = match[2];
        result.plates = std::stoi(match[3]);
        result.coins = std::stoi(match[4]);
        result.frames = std::stoi(match[5]);
    }
    static const std::regex finale(
        R"(result: .* multiplier=(\S+) path_multiplier=(\d+) blows=(\d+) finish=(\S+))");
    if (std::regex_search(output, match, finale)) {
        result.multiplier = match[1];
        result.pathMultiplier = std::stoi(match[2]);
        result.blows = std::stoi(match[3]);
        result.finish = match[4];
    }
    static const std::regex bot(R"(result: .* bot=(\S+))");
    if (std::regex_search(output, match, bot)) {
        result.bot = match[1];
    }
    return result;
}

RunResult PlayLevel(const std::string& level, int seed, const engine::testing::TempFolder& data,
                    const std::string& options = {}) {
    return RunApp("--headless --autoplay --level " + level + " --seed " + std::to_string(seed) +
                  " --data-dir " + data.Path().string() + options);
}

struct Course {
    const char* level;
    // Coins or diamonds lie on the bot's way, so a run that takes none has stopped seeing them.
    bool coinsOnTheWay;
};

void PrintTo(const Course& course, std::ostream* out) {
    *out << course.level;
}

class AutoplayLevelTest : public ::testing::TestWithParam<Course> {};

TEST_P(AutoplayLevelTest, TheBotClearsTheCourseCarryingMorePlatesThanItStartedWith) {
    const Course& course = GetParam();
    engine::testing::TempFolder data;
    const RunResult run = PlayLevel(course.level, 1, data);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const BotResult result = ReadResult(run.output);
    EXPECT_EQ(result.level, course.level) << run.output;
    EXPECT_EQ(result.outcome, "clear") << run.output;
    // Four plates on the bar at the start (the starting weight of the character's tuning).
    EXPECT_GT(result.plates, 4) << run.output;
    if (course.coinsOnTheWay) {
        EXPECT_GT(result.coins, 0) << run.output;
    }
    EXPECT_THAT(run.output, ::testing::HasSubstr("progress: distance="));
    // The level pays what the run took: the bonus enemies blown away in the end run, or the panel
    // landed on.
    EXPECT_THAT(result.finish, ::testing::AnyOf("panel", "roof", "stand")) << run.output;
    EXPECT_NE(result.multiplier, "none") << run.output;
    EXPECT_EQ(result.multiplier, std::to_string(result.pathMultiplier)) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Courses, AutoplayLevelTest,
    ::testing::Values(Course{"v3-Stage-1", true}, Course{"v3-Stage-2", true}, Course{"v3-Stage-3", true},
                      Course{"v3-Stage-4", true}, Course{"v3-Stage-5", true}, Course{"v3-Stage-6", true},
                      Course{"v3-Stage-7", true}, Course{"v3-Stage-8", true}, Course{"v3-Stage-9", true},
                      Course{"v3-Stage-10", true}, Course{"v3-Stage-11", true}, Course{"v3-Stage-12", false},
                      Course{"v3-Stage-13", false}, Course{"v3-Stage-14", false}, Course{"v3-Stage-15", true},
                      Course{"v3-Stage-16", true}, Course{"v3-Stage-17", true}, Course{"v3-Stage-18", true},
                      Course{"v3-Stage-19", true}, Course{"v3-Stage-20", true}),
    [](const ::testing::TestParamInfo<Course>& info) {
        std::string name = info.param.level;
        std::ranges::replace(name, '-', '_');
        return name;
    });

// A fight of twelve enemies in a zigzag, reached with the four starting plates: while every blow
// costs a muscle point the fifth blow kills, so the bot stops hitting while it still has points and
// dodges the rest; without that rule it runs into as many as it can.
class AutoplayBlowCostTest : public ::testing::TestWithParam<bool> {};

TEST_P(AutoplayBlowCostTest, TheBotHitsWhatTheRuleAffordsAndClearsTheLevel) {
    const bool costly = GetParam();
    engine::testing::TempFolder data;
    const RunResult run = PlayLevel("TestFight", 1, data, costly ? " --blows-cost-muscle" : "");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const BotResult result = ReadResult(run.output);
    EXPECT_EQ(result.outcome, "clear") << run.output;
    EXPECT_GE(result.blows, 1) << run.output;
    if (costly) {
        EXPECT_LE(result.blows, 4) << run.output;
    } else {
        EXPECT_GT(result.blows, 4) << run.output;
    }
}

INSTANTIATE_TEST_SUITE_P(Rule, AutoplayBlowCostTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

TEST(AutoplayTest, ASeedPlaysTheSameRunEveryTime) {
    engine::testing::TempFolder first;
    engine::testing::TempFolder second;
    const BotResult a = ReadResult(PlayLevel("v3-Stage-2", 7, first).output);
    const BotResult b = ReadResult(PlayLevel("v3-Stage-2", 7, second).output);
    ASSERT_FALSE(a.outcome.empty());
    EXPECT_EQ(a.outcome, b.outcome);
    EXPECT_EQ(a.plates, b.plates);
    EXPECT_EQ(a.frames, b.frames);
}

// The zig-zag finger takes no heed of the course: it clears the open first level, and falls off
// where the second narrows its ground to half the track, with every seed.
TEST(AutoplayTest, TheRandomBotClearsTheOpenFirstLevelAndFallsWhereTheGroundNarrows) {
    const struct {
        const char* level;
        const char* outcome;
    } cases[] = {{"v3-Stage-1", "clear"}, {"v3-Stage-2", "death"}};
    for (const auto& c : cases) {
        for (int seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(::testing::Message() << c.level << " seed " << seed);
            engine::testing::TempFolder data;
            const RunResult run =
                RunApp(fmt::format("--headless --autoplay random --level {} --seed {} --data-dir {}", c.level,
                                   seed, data.Path().string()));
            ASSERT_EQ(run.exitCode, 0) << run.output;
            const BotResult result = ReadResult(run.output);
            EXPECT_EQ(result.bot, "random") << run.output;
            EXPECT_EQ(result.outcome, c.outcome) << run.output;
        }
    }
}

TEST(AutoplayTest, AClearedLevelFromTheSaveDataIsNamedInTheResult) {
    engine::testing::TempFolder data;
    {
        std::ofstream save(data.Path() / "SaveData.json");
        save << R"({"ClearCount": 1, "NextLevelIndex": 1})";
    }
    const RunResult run = RunApp("--headless --autoplay --data-dir " + data.Path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const BotResult result = ReadResult(run.output);
    EXPECT_EQ(result.outcome, "clear") << run.output;
    EXPECT_EQ(result.level, "v3-Stage-2") << run.output;
    EXPECT_EQ(result.bot, "normal") << "the normal bot plays unless told otherwise";
}

TEST(AutoplayTest, ARunThatOutlastsItsTimeEndsAsATimeout) {
    engine::testing::TempFolder data;
    const RunResult run =
        RunApp("--headless --autoplay --seconds 3 --level v3-Stage-1 --data-dir " + data.Path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const BotResult result = ReadResult(run.output);
    EXPECT_EQ(result.outcome, "timeout") << run.output;
    // Three seconds of game time, less the few frames the game takes to start before the bot joins.
    EXPECT_NEAR(result.frames, 180, 5);
}

}  // namespace
}  // namespace game
