// A run whose saves cannot reach the disk says so: its result line names the failure and the
// process exits non-zero, while the record on the disk stays as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/support/RunApp.h"
#include "tests/engine/platform/TempFolder.h"

namespace game {
namespace {

using ::testing::HasSubstr;
using testing::RunApp;

TEST(SaveFailureRunTest, ABotRunThatCannotSaveNamesTheFailureAndExitsNonZeroLeavingTheRecordWhole) {
    const std::string record = R"({"ClearCount": 3, "StoredCoin": 70})";
    for (const std::string bot :
         {"--autoplay --level v3-Stage-1 --seconds 3", "--autoplay --levels 1 --seconds 3"}) {
        SCOPED_TRACE(bot);
        engine::testing::TempFolder data;
        engine::testing::WriteText(data.Path() / "SaveData.json", record);
        // The store's temporary file cannot be made where a directory stands, whoever runs the test.
        std::filesystem::create_directories(data.Path() / "SaveData.json.tmp");

        const testing::RunResult run = RunApp("--headless " + bot + " --data-dir " + data.Path().string());
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_THAT(run.output, HasSubstr("saved=failed"));
        EXPECT_THAT(run.output, HasSubstr("the progress could not be saved"));
        EXPECT_EQ(engine::testing::ReadText(data.Path() / "SaveData.json"), record);

        // Once the disk takes the record again, the next run is a normal one.
        std::filesystem::remove(data.Path() / "SaveData.json.tmp");
        const testing::RunResult next = RunApp("--headless " + bot + " --data-dir " + data.Path().string());
        EXPECT_EQ(next.exitCode, 0) << next.output;
        EXPECT_THAT(next.output, HasSubstr("saved=ok"));
    }
}

}  // namespace
}  // namespace game
