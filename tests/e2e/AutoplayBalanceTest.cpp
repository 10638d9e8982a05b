// The autoplay bot on the courses with balance beams and rails, through the executable: it walks
// every beam of the course with the lean held far from the fall, also where the bar reaches the
// beam heavier on one end, and it takes the rails that carry it through rather than the trap pair
// beside them, whichever way a seed makes it aim.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/e2e/support/RunApp.h"
#include "tests/engine/platform/TempFolder.h"

namespace game {
namespace {

using testing::RunApp;
using testing::RunResult;

struct BalanceCase {
    const char* level;
    int seed;
    int beams;
};

struct BalanceResult {
    std::string outcome;
    int beams = -1;
    float largestLean = -1.0f;
};

BalanceResult ReadResult(const std::string& output) {
    static const std::regex line(R"(result: level=\S+ outcome=(\S+) .* beams=(\d+) max_lean=([0-9.]+))");
    std::smatch match;
    BalanceResult result;
    if (std::regex_search(output, match, line)) {
        result = {match[1], std::stoi(match[2]), std::stof(match[3])};
    }
    return result;
}

class AutoplayBalanceTest : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(AutoplayBalanceTest, WalksEveryBeamWithTheLeanFarFromTheFallAndClearsTheCourse) {
    const BalanceCase& course = GetParam();
    engine::testing::TempFolder data;
    const RunResult run = RunApp("--headless --autoplay --level " + std::string(course.level) + " --seed " +
                                 std::to_string(course.seed) + " --data-dir " + data.Path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const BalanceResult result = ReadResult(run.output);
    EXPECT_EQ(result.outcome, "clear") << run.output;
    EXPECT_EQ(result.beams, course.beams) << run.output;
    // The character falls at 40 degrees; a steady hand keeps well inside that.
    EXPECT_GE(result.largestLean, 0.0f) << run.output;
    EXPECT_LT(result.largestLean, 15.0f) << run.output;
}

// 13: one plate more on the bar's right end on a long, narrow beam, after a trap pair of rails;
// 14: a block at the track's edge knocks plates off the bar's left end just before the beam.
INSTANTIATE_TEST_SUITE_P(Courses, AutoplayBalanceTest,
                         ::testing::Values(BalanceCase{"v3-Stage-12", 2, 1}, BalanceCase{"v3-Stage-13", 2, 1},
                                           BalanceCase{"v3-Stage-13", 3, 1},
                                           BalanceCase{"v3-Stage-14", 2, 1}),
                         [](const auto& info) {
                             std::string name =
                                 std::string(info.param.level) + "Seed" + std::to_string(info.param.seed);
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace game
