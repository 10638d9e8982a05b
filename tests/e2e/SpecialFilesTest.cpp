// The data folder may hold anything in place of the game's files: a FIFO in a record's place must
// neither hold up the start nor keep a stop (SIGTERM) from ending the run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/support/RunningApp.h"
#include "tests/engine/platform/TempFolder.h"

namespace game {
namespace {

TEST(SpecialFilesTest, FifosInPlaceOfTheRecordsHoldNothingUpAndSigtermEndsTheRun) {
    engine::testing::TempFolder data;
    // Every file the game reads from its data folder; the analytics reports are only ever added to.
    const std::vector<std::string> records = {"SaveData.json", "PresetSaveData.json", "PrivacyConsent.json"};
    for (const std::string& name : records) {
        ASSERT_EQ(mkfifo((data.Path() / name).c_str(), 0644), 0) << name;
    }
    ASSERT_EQ(mkfifo((data.Path() / "analytics.jsonl").c_str(), 0644), 0);
    testing::RunningApp run({"--headless", "--analytics", "--seconds", "3600", "--level", "TestLevel",
                             "--data-dir", data.Path().string()});
    ASSERT_TRUE(run.Started());
    ASSERT_EQ(run.WaitForExit(2.0), std::nullopt) << run.Output();
    run.Signal(SIGTERM);
    const std::optional<int> exitCode = run.WaitForExit(3.0);
    ASSERT_TRUE(exitCode) << "still running two seconds after SIGTERM:\n" << run.Output();
    EXPECT_EQ(*exitCode, 0) << run.Output();

    const std::string record = (data.Path() / "SaveData.json").string();
    EXPECT_THAT(run.Output(),
                ::testing::HasSubstr(record + " cannot be used (it cannot be read: not a regular file)"));
    ASSERT_TRUE(std::filesystem::is_regular_file(record));
    EXPECT_EQ(nlohmann::json::parse(engine::testing::ReadText(record))["CurrentLevelName"], "TestLevel");
    int keptAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
            EXPECT_TRUE(entry.is_fifo()) << entry.path();
            ++keptAside;
        }
    }
    EXPECT_EQ(keptAside, static_cast<int>(records.size()));
}

}  // namespace
}  // namespace game
