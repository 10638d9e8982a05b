// The real game, headless, from process start to a loaded level and on through cleared and lost
// levels, checked through what it leaves in the data folder: the save record and the analytics
// reports.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "game/frame/FadeManager.h"
#include "game/frame/GameEventType.h"
#include "game/frame/GameManager.h"
#include "game/frame/InGameEvents.h"
#include "tests/game/flow/TestGame.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::TestGame;

std::vector<std::string> ErrorLines(const engine::LogCapture& log) {
    std::vector<std::string> errors;
    for (const engine::LogCapture::Line& line : log.Lines()) {
        if (line.level == engine::LogLevel::Error) {
            errors.push_back(line.text);
        }
    }
    return errors;
}

// Each test sets up the levels and any files in the data or content folder first, then starts the
// game, because the start reads them. Levels are then driven by triggering game events directly,
// with no play in between: the event changes the record, and reloading the main scene brings in
// the next level.
class GameFlowTest : public ::testing::Test {
protected:
    // What the course does when the player wins, and what the result window's button does then.
    void ClearLevel() {
        InGameEvents::Trigger(GameEventType::LevelClear);
        ReloadAndLoad();
    }
    // Death, then the failed window's retry.
    void DieAndRetry() {
        InGameEvents::Trigger(GameEventType::PlayerDeath);
        ReloadAndLoad();
    }
    // The assertion returns from this helper only. A calling test carries on after a failed load,
    // so its later checks may fail as a consequence.
    void ReloadAndLoad() {
        GameManager::ReloadMainScene();
        ASSERT_TRUE(game.RunUntilStageLoaded());
    }

    TestGame game;
};

TEST_F(GameFlowTest, ProcessStartBringsTheFirstLevelIntoMainAndUncoversTheScreen) {
    game.UseLevelCount(3);
    engine::Runtime& runtime = game.Start().Runtime();
    ASSERT_TRUE(game.RunUntilStageLoaded());

    EXPECT_EQ(game.PlayedLevel(), "Level0");
    EXPECT_EQ(game.Save().PickedLevelIndex, 0);
    EXPECT_THAT(game.Reports(), ElementsAre(TestGame::Started("1")));
    // The level's root now belongs to "Main" and the level scene is on its way out.
    engine::Scene* main = runtime.Scenes().ActiveScene();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->Name(), "Main");
    ASSERT_NE(main->FindRoot("Level"), nullptr);
    EXPECT_NE(main->FindRoot("Level")->GetTransform().Find("Course"), nullptr);
    // The level scene is gone only after one more step, which leaves "Main" as the single scene.
    runtime.Step();
    EXPECT_EQ(runtime.Scenes().FindScene("Level0"), nullptr);
    EXPECT_EQ(runtime.Scenes().SceneCount(), 1);

    engine::CanvasGroup* loading = FadeManager::Instance()->LoadingBackground();
    ASSERT_NE(loading, nullptr);
    EXPECT_FLOAT_EQ(loading->Alpha(), 1.0f);
    EXPECT_TRUE(loading->BlocksRaycasts());
    // Until here the loading screen was still opaque and took presses; 1.6 seconds is enough for
    // the fade to finish and free the input.
    runtime.RunFor(1.6);
    EXPECT_FLOAT_EQ(loading->Alpha(), 0.0f);
    EXPECT_FALSE(loading->BlocksRaycasts());
}

TEST_F(GameFlowTest, AfterTheLastOfTenLevelsPlayLoopsBackToTheFifth) {
    game.UseLevelCount(10);
    game.Start();
    ASSERT_TRUE(game.RunUntilStageLoaded());
    std::vector<std::string> played{game.PlayedLevel()};
    // Eleven clears after the first load give twelve played levels. Indices 0 to 9 run in order,
    // then clearing 9 leads to 4 and clearing 4 leads to 5.
    for (int cleared = 0; cleared < 11; ++cleared) {
        ClearLevel();
        played.push_back(game.PlayedLevel());
    }

    EXPECT_THAT(played, ElementsAre("Level0", "Level1", "Level2", "Level3", "Level4", "Level5", "Level6",
                                    "Level7", "Level8", "Level9", "Level4", "Level5"));
    // Clearing index 9 set the next index to 4; the count went on.
    const auto reports = game.Reports();
    // Twelve starts and eleven finishes, alternating. The n-th level's start is at 2(n - 1) and
    // its finish at 2n - 1, so the tenth finish is at 19 and the eleventh start at 20.
    ASSERT_EQ(reports.size(), 23u);
    EXPECT_EQ(reports[19], TestGame::Finished(true, "10"));
    EXPECT_EQ(reports[20], TestGame::Started("11"));
    EXPECT_EQ(game.Save().ClearCount, 11);
    EXPECT_EQ(game.Save().PickedLevelIndex, 5);
}

TEST_F(GameFlowTest, WithThreeLevelsTheLoopBackIndexIsResetByTheNextPick) {
    game.UseLevelCount(3);
    game.Start();
    ASSERT_TRUE(game.RunUntilStageLoaded());
    ClearLevel();
    ClearLevel();
    // Only the event, without the helper's reload, so that the index can be looked at before the
    // next pick changes it. Level2 is the last of three, and the loop back index 4 lies outside
    // the list's 0 to 2.
    InGameEvents::Trigger(GameEventType::LevelClear);
    EXPECT_EQ(game.Save().NextLevelIndex, 4);

    // The reload stores the record before the next pick.
    GameManager::ReloadMainScene();
    EXPECT_EQ(game.StoredRecord()["NextLevelIndex"], 4);
    ASSERT_TRUE(game.RunUntilStageLoaded());
    EXPECT_EQ(game.PlayedLevel(), "Level0");
    EXPECT_EQ(game.Save().NextLevelIndex, 0);
    EXPECT_EQ(game.Save().ClearCount, 3);
    // The reported number follows the clears, not the index: three clears make this the fourth
    // level, although Level0 is played again.
    EXPECT_EQ(game.Reports().back(), TestGame::Started("4"));
}

TEST_F(GameFlowTest, ARetryReplaysTheSameLevelWithNoSecondGameStarted) {
    game.UseLevelCount(3);
    game.Start();
    ASSERT_TRUE(game.RunUntilStageLoaded());
    ClearLevel();
    DieAndRetry();
    DieAndRetry();

    EXPECT_EQ(game.PlayedLevel(), "Level1");
    // Each death reports a lost finish, but the retries add no start, so one clear and two deaths
    // leave five reports.
    EXPECT_THAT(game.Reports(),
                ElementsAre(TestGame::Started("1"), TestGame::Finished(true, "1"), TestGame::Started("2"),
                            TestGame::Finished(false, "2"), TestGame::Finished(false, "2")));
    const nlohmann::json stored = game.StoredRecord();
    // The name stays in the record after a death, unlike after a clear, which empties it. That is
    // how a retry finds the same level.
    EXPECT_EQ(stored["CurrentLevelName"], "Level1");
    EXPECT_EQ(stored["ClearCount"], 1);
    EXPECT_EQ(stored["PickedLevelIndex"], 1);
}

TEST_F(GameFlowTest, TheProgressOfARunReachesTheStoreOnPauseAndQuitEvenWithoutAReload) {
    game.UseLevelCount(3);
    game.Start();
    ASSERT_TRUE(game.RunUntilStageLoaded());
    InGameEvents::Trigger(GameEventType::LevelClear);
    game.Save().StoredCoin = 120;

    game.Host().Pause(true);
    EXPECT_EQ(game.StoredRecord()["ClearCount"], 1);
    // Changed while paused, to show which event writes: resuming leaves the stored 120 alone, and
    // stopping then stores 150.
    game.Save().StoredCoin = 150;
    game.Host().Pause(false);
    EXPECT_EQ(game.StoredRecord()["StoredCoin"], 120);

    game.Stop();
    const nlohmann::json stored = game.StoredRecord();
    EXPECT_EQ(stored["StoredCoin"], 150);
    // An empty name means no level is waiting to be replayed, so the next start picks by
    // NextLevelIndex and gets Level1.
    EXPECT_EQ(stored["CurrentLevelName"], "");
    EXPECT_EQ(stored["NextLevelIndex"], 1);

    // The next process picks up where this one stopped.
    game.Start();
    ASSERT_TRUE(game.RunUntilStageLoaded());
    EXPECT_EQ(game.PlayedLevel(), "Level1");
    EXPECT_EQ(game.Reports().back(), TestGame::Started("2"));
}

TEST_F(GameFlowTest, AHandCorruptedSaveFileStartsANewRecordAndIsKeptAside) {
    game.UseLevelCount(3);
    // Cut off inside a string, so the text does not parse. The ClearCount of 7 is readable by eye
    // but must not be carried over; the new record starts from 0.
    const std::string spoilt = R"({"ClearCount": 7, "CurrentLevelName": "Lev)";
    testing::WriteText(game.Data() / "SaveData.json", spoilt);
    engine::LogCapture log;
    game.Start();
    ASSERT_TRUE(game.RunUntilStageLoaded());

    EXPECT_EQ(game.PlayedLevel(), "Level0");
    EXPECT_EQ(game.Save().ClearCount, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "SaveData.json cannot be used"));
    std::vector<std::string> aside;
    // Only the start of the set-aside file's name is fixed here. Its content must equal the spoilt
    // text exactly, and there must be one such file.
    for (const auto& entry : std::filesystem::directory_iterator(game.Data())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("SaveData.corrupt-")) {
            aside.push_back(name);
            EXPECT_EQ(testing::ReadText(entry.path()), spoilt);
        }
    }
    EXPECT_EQ(aside.size(), 1u);

    game.Stop();
    EXPECT_EQ(game.StoredRecord()["ClearCount"], 0);
}

TEST_F(GameFlowTest, ADevelopmentBuildSendsNoReportsWhileTheAnalyticsSwitchIsOff) {
    game.UseLevelCount(3);
    // Set before the start, since loading the first level would already send a report.
    AnalyticsRule::SendGAEvent = false;
    game.Start();
    ASSERT_TRUE(game.RunUntilStageLoaded());
    ClearLevel();
    DieAndRetry();

    // Still allowed with the switch off means a build that ignores the switch, where the empty
    // list below would not hold. The record must count the clear either way.
    if (AnalyticsRule::IsAllowed()) {
        GTEST_SKIP() << "a release build always reports";
    }
    EXPECT_THAT(game.Reports(), IsEmpty());
    EXPECT_EQ(game.Save().ClearCount, 1);
}

TEST_F(GameFlowTest, ALevelFileThatDoesNotCheckKeepsTheLoadingScreenUpWithOneFaultNamingFileAndPath) {
    game.UseLevelCount(3);
    game.WriteLevel("Level0", R"({"objects": [{"name": "Level", "children": [
        {"template": "Ground", "fields": {"size": [6, 1]}}]}]})");
    engine::LogCapture log;
    GameHost& host = game.Start();
    host.RunFor(3.0);

    EXPECT_EQ(game.StagesLoaded(), 0);
    ASSERT_EQ(host.Faults().Messages().size(), 1u);
    EXPECT_THAT(host.Faults().Messages()[0], HasSubstr("Level0.json: $.objects[0].children[0].fields.size"));
    // The fault is told once; the empty scene it leaves is not a second fault.
    EXPECT_EQ(ErrorLines(log).size(), 1u);
    EXPECT_FALSE(log.Contains("has no root object"));
    EXPECT_FLOAT_EQ(FadeManager::Instance()->LoadingBackground()->Alpha(), 1.0f);
    EXPECT_TRUE(FadeManager::Instance()->LoadingBackground()->BlocksRaycasts());
    // A level that never came is no game started.
    EXPECT_THAT(game.Reports(), IsEmpty());
}

TEST_F(GameFlowTest, ALevelListNamingALevelWithoutAFileIsOneFault) {
    game.UseLevels({"Level0"});
    std::filesystem::remove(game.Content() / "levels" / "Level0.json");
    engine::LogCapture log;
    GameHost& host = game.Start();
    host.RunFor(1.0);

    EXPECT_EQ(game.StagesLoaded(), 0);
    ASSERT_EQ(host.Faults().Messages().size(), 1u);
    EXPECT_THAT(host.Faults().Messages()[0],
                HasSubstr("level \"Level0\" has no level file (levels/Level0.json)"));
    EXPECT_EQ(ErrorLines(log).size(), 1u);
}

TEST_F(GameFlowTest, ASettingsAssetThatDoesNotCheckKeepsTheLoadingScreenUp) {
    game.UseLevelCount(3);
    testing::WriteText(game.Content() / "settings" / "LevelDatabaseFB.json",
                       R"({"assetType": "LevelDatabase", "levelSettings": [{"name": "../Level0"}]})");
    engine::LogCapture log;
    game.Start().RunFor(3.0);

    EXPECT_EQ(game.StagesLoaded(), 0);
    const std::vector<std::string> errors = ErrorLines(log);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("GameManager: no level is loaded"));
    EXPECT_THAT(errors[0], HasSubstr("LevelDatabaseFB.json: $.levelSettings[0].name"));
    EXPECT_EQ(game.Host().Faults().Messages().size(), 1u);
    EXPECT_FLOAT_EQ(FadeManager::Instance()->LoadingBackground()->Alpha(), 1.0f);
    EXPECT_THAT(game.Reports(), IsEmpty());
}

TEST_F(GameFlowTest, TheAdCreativeModePlaysItsOwnLevelList) {
    game.UseLevels({"Prod0", "Prod1"});
    const nlohmann::json creative = {{"assetType", "LevelDatabase"},
                                     {"levelSettings", {{{"name", "Creative0"}}}}};
    testing::WriteText(game.Content() / "settings" / "LevelDatabaseFB.json", creative.dump());
    game.WriteLevel("Creative0", testing::ReadText(TestGame::RealContent / "levels" / "TestLevel.json"));
    GameHostOptions options;
    options.build.adCreativeMode = true;
    game.Start(options);
    ASSERT_TRUE(game.RunUntilStageLoaded());

    EXPECT_EQ(game.PlayedLevel(), "Creative0");
    game.Stop();

    game.Start();
    ASSERT_TRUE(game.RunUntilStageLoaded());
    // A level started and not cleared is replayed by name, though this list does not hold it.
    EXPECT_EQ(game.PlayedLevel(), "Creative0");
}

TEST_F(GameFlowTest, ASavedLevelThatNoLongerExistsGivesWayToANewPick) {
    game.UseLevelCount(3);
    // The missing name is dropped but the rest of the record counts: NextLevelIndex 2 picks
    // Level2, and two clears make it the third level reported.
    const nlohmann::json record = {{"ClearCount", 2}, {"NextLevelIndex", 2}, {"CurrentLevelName", "Removed"}};
    testing::WriteText(game.Data() / "SaveData.json", record.dump());
    engine::LogCapture log;
    game.Start();
    ASSERT_TRUE(game.RunUntilStageLoaded());

    EXPECT_EQ(game.PlayedLevel(), "Level2");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the saved level \"Removed\" does not exist"));
    EXPECT_EQ(game.Reports().back(), TestGame::Started("3"));
}

TEST_F(GameFlowTest, ALevelGivenByNameIsPlayedInPlaceOfTheSavedOne) {
    game.UseLevelCount(3);
    game.WriteLevel("Extra", testing::ReadText(TestGame::RealContent / "levels" / "TestLevel.json"));
    GameHostOptions options;
    options.level = "Extra";
    game.Start(options);
    ASSERT_TRUE(game.RunUntilStageLoaded());

    EXPECT_EQ(game.PlayedLevel(), "Extra");
    // No pick took place, so the index keeps its starting value.
    EXPECT_EQ(game.Save().PickedLevelIndex, 0);
    // Not a new level by the flow's reckoning: it is the level named in the save data.
    EXPECT_THAT(game.Reports(), IsEmpty());
}

}  // namespace
}  // namespace game
