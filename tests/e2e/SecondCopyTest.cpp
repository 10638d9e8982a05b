// One game per data folder: a second copy started on a folder that a running copy holds says
// which folder is in use and ends with a failure, leaving every record as the first copy keeps it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/e2e/support/RunApp.h"
#include "tests/e2e/support/RunningApp.h"
#include "tests/engine/platform/TempFolder.h"

namespace game {
namespace {

std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        contents[entry.path().filename().string()] = engine::testing::ReadText(entry.path());
    }
    return contents;
}

TEST(SecondCopyTest, ASecondCopyOnTheSameFolderNamesItAndLeavesTheRecordsAlone) {
    engine::testing::TempFolder data;
    const std::string folder = data.Path().string();
    engine::testing::WriteText(data.Path() / "SaveData.json", R"({"ClearCount": 3, "StoredCoin": 120})");
    testing::RunningApp first(
        {"--headless", "--seconds", "3600", "--level", "TestLevel", "--data-dir", folder});
    ASSERT_TRUE(first.Started());
    // Long enough for the first copy to hold the folder and read every record.
    ASSERT_EQ(first.WaitForExit(2.0), std::nullopt) << first.Output();
    const std::map<std::string, std::string> before = Contents(data.Path());

    struct Copy {
        std::string mode;
        std::string environment;
    };
    for (const Copy& second : std::vector<Copy>{{"--headless", ""}, {"", testing::WindowedRunEnvironment}}) {
        SCOPED_TRACE(second.environment + " " + second.mode);
        const testing::RunResult run =
            testing::RunApp(second.mode + " --seconds 2 --data-dir " + folder, second.environment);
        EXPECT_NE(run.exitCode, 0) << run.output;
        EXPECT_THAT(run.output, ::testing::HasSubstr("the data folder " + folder + " is in use"))
            << run.output;
        EXPECT_EQ(Contents(data.Path()), before);
    }

    first.Signal(SIGTERM);
    ASSERT_EQ(first.WaitForExit(10.0), 0) << first.Output();
    EXPECT_THAT(engine::testing::ReadText(data.Path() / "SaveData.json"),
                ::testing::HasSubstr("\"StoredCoin\": 120"));
}

}  // namespace
}  // namespace game
