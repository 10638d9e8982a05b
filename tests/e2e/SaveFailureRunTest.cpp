// A run whose saves cannot reach the disk says so: its result line names the failure and the
// process exits non-zero, while the record on the disk stays as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/support/RunApp.h"
#include "tests/e2e/support/RunningApp.h"
#include "tests/engine/platform/TempFolder.h"

namespace game {
namespace {

using ::testing::HasSubstr;

TEST(SaveFailureRunTest, ABotRunThatCannotSaveNamesTheFailureAndExitsNonZeroLeavingTheRecordWhole) {
    const std::string record = R"({"ClearCount": 3, "StoredCoin": 70})";
    for (const std::vector<std::string>& bot :
         std::vector<std::vector<std::string>>{{"--autoplay", "--level", "v3-Stage-1", "--seconds", "3"},
                                               {"--autoplay", "--levels", "1", "--seconds", "3"}}) {
        SCOPED_TRACE(bot[1]);
        engine::testing::TempFolder data;
        engine::testing::WriteText(data.Path() / "SaveData.json", record);
        std::vector<std::string> arguments{"--headless", "--data-dir", data.Path().string()};
        arguments.insert(arguments.end(), bot.begin(), bot.end());

        testing::RunningApp blocked(arguments);
        ASSERT_TRUE(blocked.Started());
        // The store's temporary file cannot be made where a directory stands, whoever runs the test;
        // the run saves only when it ends, seconds after this.
        std::filesystem::create_directories(data.Path() / fmt::format("SaveData.json.{}.tmp", blocked.Pid()));
        const std::optional<int> exit = blocked.WaitForExit(60.0);
        ASSERT_TRUE(exit) << blocked.Output();
        EXPECT_EQ(*exit, 1) << blocked.Output();
        EXPECT_THAT(blocked.Output(), HasSubstr("saved=failed"));
        EXPECT_THAT(blocked.Output(), HasSubstr("the progress could not be saved"));
        EXPECT_EQ(engine::testing::ReadText(data.Path() / "SaveData.json"), record);

        // Once the disk takes the record again, the next run is a normal one.
        testing::RunningApp next(arguments);
        ASSERT_TRUE(next.Started());
        const std::optional<int> nextExit = next.WaitForExit(60.0);
        ASSERT_TRUE(nextExit) << next.Output();
        EXPECT_EQ(*nextExit, 0) << next.Output();
        EXPECT_THAT(next.Output(), HasSubstr("saved=ok"));
    }
}

// A player in a window sees the notice; whoever started the game learns it from the exit status.
TEST(SaveFailureRunTest, AWindowedRunThatCannotSaveExitsNonZero) {
    engine::testing::TempFolder data;
    testing::RunningApp blocked({"--data-dir", data.Path().string(), "--seconds", "2"},
                                testing::WindowedRunEnvironment);
    ASSERT_TRUE(blocked.Started());
    std::filesystem::create_directories(data.Path() / fmt::format("SaveData.json.{}.tmp", blocked.Pid()));
    const std::optional<int> exit = blocked.WaitForExit(60.0);
    ASSERT_TRUE(exit) << blocked.Output();
    EXPECT_EQ(*exit, 1) << blocked.Output();
    EXPECT_THAT(blocked.Output(), HasSubstr("the progress could not be saved"));
}

}  // namespace
}  // namespace game
