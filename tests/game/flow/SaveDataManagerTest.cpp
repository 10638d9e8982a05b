#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/ContentReader.h"
#include "engine/platform/Logger.h"
#include "engine/platform/SaveStore.h"
#include "engine/scene/Runtime.h"
#include "game/frame/SaveDataManager.h"
#include "tests/engine/platform/TempFolder.h"

namespace game {
namespace {

using engine::testing::ReadText;
using engine::testing::WriteText;
using nlohmann::json;

class SaveDataManagerTest : public ::testing::Test {
protected:
    SaveDataManagerTest() { engine::Logger::SetInfoEnabled(true); }
    ~SaveDataManagerTest() override { engine::Logger::SetInfoEnabled(infoWasEnabled_); }

    SaveDataManager& AddManager(const char* sceneName = "Main") {
        engine::Scene& scene = runtime_.Scenes().CreateScene(sceneName);
        auto& manager = scene.CreateObject("SaveDataManager").AddComponent<SaveDataManager>(store_);
        return manager;
    }
    // The informational lines of the manager, in order.
    std::vector<std::string> ManagerLines() const {
        std::vector<std::string> lines;
        for (const auto& line : log_.Lines()) {
            // Cutting the line at the prefix drops whatever the logger wrote before it, so tests
            // can compare whole strings.
            if (const auto at = line.text.find("SaveDataManager: "); at != std::string::npos) {
                lines.push_back(line.text.substr(at));
            }
        }
        return lines;
    }
    json Stored(const char* key) const {
        return json::parse(ReadText(folder_.Path() / (std::string(key) + ".json")));
    }

    // Initialised before the constructor's body runs, so it holds the setting from before the
    // switch to true, which the destructor then restores.
    bool infoWasEnabled_ = engine::Logger::InfoEnabled();
    engine::testing::TempFolder folder_;
    // Needs folder_ declared above it. Members are destroyed in reverse order, so runtime_ and its
    // managers go while the store and the folder still exist.
    engine::SaveStore store_{folder_.Path()};
    engine::LogCapture log_;
    engine::Runtime runtime_;
};

TEST_F(SaveDataManagerTest, AFirstStartHasANewRecordAndStoresNothingUntilAsked) {
    SaveDataManager& manager = AddManager();
    runtime_.Step();

    const SaveData& data = manager.Data();
    EXPECT_EQ(data.ClearCount, 0);
    EXPECT_EQ(data.PickedLevelIndex, -1);
    EXPECT_EQ(data.UnlockedCommonCharSkins, std::vector<int32_t>{0});
    EXPECT_EQ(data.UnlockedCommonBarbellSkins, std::vector<int32_t>{0});
    EXPECT_TRUE(data.HapticEnabled && data.SoundsEnabled);
    EXPECT_EQ(data.CurrentRank, 15894);
    EXPECT_EQ(data.PlayerName, "Player");
    EXPECT_EQ(manager.PresetData().CurrentPresetName, "Default");
    EXPECT_THAT(ManagerLines(),
                ::testing::ElementsAre("SaveDataManager: Load Data", "SaveDataManager: Load Preset Data"));
    // Loading alone must not create files: a new record lives in memory until something saves it.
    EXPECT_TRUE(std::filesystem::is_empty(folder_.Path()));
}

TEST_F(SaveDataManagerTest, PauseAndQuitStoreBothRecordsAndResumingStoresNothing) {
    SaveDataManager& manager = AddManager();
    runtime_.Step();
    manager.Data().StoredCoin = 40;
    manager.PresetData().CurrentPresetName = "Dusk";

    runtime_.SendApplicationPause(true);
    EXPECT_EQ(Stored("SaveData")["StoredCoin"], 40);
    EXPECT_EQ(Stored("PresetSaveData")["CurrentPresetName"], "Dusk");
    // Changed only after the pause has stored 40. The file still says 40 after resuming, so
    // resuming stored nothing, and quitting then writes the 90.
    manager.Data().StoredCoin = 90;
    runtime_.SendApplicationPause(false);
    EXPECT_EQ(Stored("SaveData")["StoredCoin"], 40);
    runtime_.SendApplicationQuit();
    EXPECT_EQ(Stored("SaveData")["StoredCoin"], 90);

    EXPECT_THAT(ManagerLines(),
                ::testing::ElementsAre("SaveDataManager: Load Data", "SaveDataManager: Load Preset Data",
                                       "SaveDataManager: Save Data", "SaveDataManager: Save Preset Data",
                                       "SaveDataManager: Save Data", "SaveDataManager: Save Preset Data"));
}

TEST_F(SaveDataManagerTest, ACopyInAReloadedSceneLoadsForItselfThenGoesWithoutStoring) {
    SaveDataManager& first = AddManager();
    runtime_.Step();
    first.Data().ClearCount = 5;
    ASSERT_TRUE(first.Save());
    // Left unsaved on purpose. The copy must read 5 from the file, not 6 from the first manager,
    // and the 6 found after quitting shows that the surviving manager stored last.
    first.Data().ClearCount = 6;

    // The Ref turns false once its component is destroyed, so it can be tested after the step,
    // where a plain reference would dangle.
    const engine::Ref<SaveDataManager> copy(AddManager("Reloaded"));
    EXPECT_TRUE(copy->IsDuplicate());
    EXPECT_EQ(copy->Data().ClearCount, 5);
    runtime_.Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(SaveDataManager::Instance(), &first);
    runtime_.SendApplicationQuit();
    EXPECT_EQ(Stored("SaveData")["ClearCount"], 6);
}

TEST_F(SaveDataManagerTest, ARecordThatIsNotAnObjectIsKeptAsideAndANewOneStarts) {
    // Both texts are valid JSON, a list and a string, so parsing succeeds and it is the check for
    // an object that turns them away.
    WriteText(folder_.Path() / "SaveData.json", "[3, 4]");
    WriteText(folder_.Path() / "PresetSaveData.json", "\"Default\"");
    SaveDataManager& manager = AddManager();
    runtime_.Step();

    EXPECT_EQ(manager.Data(), SaveData{});
    EXPECT_EQ(manager.PresetData(), PresetSaveData{});
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "the record is not a JSON object"));
    std::vector<std::string> aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
        aside.push_back(ReadText(entry.path()));
    }
    // Exactly two files with the old contents: nothing was lost, and no new record was written in
    // their place. The names given to the files are left open.
    EXPECT_THAT(aside, ::testing::UnorderedElementsAre("[3, 4]", "\"Default\""));
}

TEST_F(SaveDataManagerTest, RecordsPastWhatTheGameCanHoldAreKeptAsideAndNewOnesStart) {
    const std::string deep = std::string(50'000, '[') + std::string(50'000, ']');
    const struct {
        std::string record;
        const char* detail;
    } cases[] = {
        {R"({"ClearCount": 1e999})", "$.ClearCount: the number 1e999 is beyond the range of a double"},
        {R"({"ClearCount": 3, "UnlockedRareCharSkins": [)" + std::string(401, '9') + "]}",
         "$.UnlockedRareCharSkins[0]: the number 9999"},
        {R"({"DebugSettingPresets": {"Dusk": {"FogColor": )" + deep + "}}}", "nested more than 32 deep"},
        {"[" + std::string(engine::RecordLimits.maxBytes, ' ') + "]", "a file may hold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record.substr(0, 60));
        for (const char* key : {SaveDataManager::SaveDataKey, SaveDataManager::PresetSaveDataKey}) {
            engine::testing::TempFolder folder;
            engine::SaveStore store(folder.Path());
            WriteText(folder.Path() / (std::string(key) + ".json"), c.record);
            engine::LogCapture log;
            // Every copy loads both records when it wakes, the first one and its duplicates alike.
            const SaveDataManager& manager = runtime_.Scenes()
                                                 .CreateScene(std::string("Main-") + key)
                                                 .CreateObject("SaveDataManager")
                                                 .AddComponent<SaveDataManager>(store);
            EXPECT_EQ(manager.Data(), SaveData{});
            EXPECT_EQ(manager.PresetData(), PresetSaveData{});
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.detail)) << key;
            std::size_t aside = 0;
            for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
                aside += ReadText(entry.path()) == c.record;
            }
            EXPECT_EQ(aside, 1u) << key;
        }
    }
}

TEST_F(SaveDataManagerTest, DeleteAllThenLoadStartsANewRecordAndThePresetsStay) {
    SaveDataManager& manager = AddManager();
    runtime_.Step();
    manager.Data().StoredCoin = 999999;
    manager.PresetData().AddDebugPreset("Dusk", DebugSettings{.EnableFog = true});
    ASSERT_TRUE(manager.Save());
    ASSERT_TRUE(manager.SavePresetData());

    ASSERT_TRUE(manager.DeleteAll());
    EXPECT_EQ(manager.Data().StoredCoin, 999999);
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "SaveData.json"));
    manager.Load();
    EXPECT_EQ(manager.Data(), SaveData{});
    manager.LoadPresetData();
    EXPECT_TRUE(manager.PresetData().GetDebugPreset("Dusk").has_value());
    EXPECT_TRUE(log_.Contains("SaveDataManager: Delete Data"));

    ASSERT_TRUE(manager.DeleteAllPresetData());
    manager.LoadPresetData();
    EXPECT_EQ(manager.PresetData(), PresetSaveData{});
}

// A directory where the store writes a record's temporary file fails every save of that record, even
// for a user whom no permission stops (tests may run as root).
void BlockSaves(const std::filesystem::path& folder, const char* key, bool blocked) {
    const std::filesystem::path temporary = folder / fmt::format("{}.json.{}.tmp", key, ::getpid());
    if (blocked) {
        std::filesystem::create_directories(temporary);
    } else {
        std::filesystem::remove(temporary);
    }
}

TEST_F(SaveDataManagerTest, AFailedSaveOfEitherRecordIsKeptUntilThatRecordIsSavedAgain) {
    SaveDataManager& manager = AddManager();
    runtime_.Step();
    manager.Data().StoredCoin = 40;
    runtime_.SendApplicationPause(true);
    EXPECT_THAT(manager.SaveFailure(), ::testing::IsEmpty());

    for (const char* key : {SaveDataManager::SaveDataKey, SaveDataManager::PresetSaveDataKey}) {
        SCOPED_TRACE(key);
        const int32_t stored = manager.Data().StoredCoin;
        BlockSaves(folder_.Path(), key, true);
        manager.Data().StoredCoin += 50;
        runtime_.SendApplicationPause(true);
        EXPECT_THAT(manager.SaveFailure(), ::testing::HasSubstr(std::string(key) + ".json"));
        const bool progressBlocked = std::string(key) == SaveDataManager::SaveDataKey;
        EXPECT_EQ(Stored("SaveData")["StoredCoin"], progressBlocked ? stored : stored + 50)
            << "a record that cannot be saved stays whole";
        runtime_.SendApplicationPause(false);
        EXPECT_THAT(manager.SaveFailure(), ::testing::Not(::testing::IsEmpty())) << "resuming stores nothing";

        BlockSaves(folder_.Path(), key, false);
        runtime_.SendApplicationPause(true);
        EXPECT_THAT(manager.SaveFailure(), ::testing::IsEmpty());
        EXPECT_EQ(Stored("SaveData")["StoredCoin"], stored + 50);
    }
}

TEST_F(SaveDataManagerTest, ALevelsPayIsHeldFromTheRecordUntilItsClearAndTakenBackWithoutOne) {
    struct PayCase {
        const char* name;
        int32_t purse;
        int32_t pay;
        int32_t shown;
    };
    constexpr int32_t Most = std::numeric_limits<int32_t>::max();
    SaveDataManager& manager = AddManager();
    runtime_.Step();
    for (const PayCase& pay :
         {PayCase{"a plain pay", 100, 36, 136}, PayCase{"a pay past the most", Most - 5, 36, Most}}) {
        SCOPED_TRACE(pay.name);
        manager.Data().StoredCoin = pay.purse;
        manager.AddLevelPay(pay.pay);
        EXPECT_EQ(manager.Data().StoredCoin, pay.shown) << "the coins show at once";
        ASSERT_TRUE(manager.Save());
        EXPECT_EQ(Stored("SaveData")["StoredCoin"], pay.purse) << "a save before the clear stores no pay";

        manager.CommitLevelPay();
        ASSERT_TRUE(manager.Save());
        EXPECT_EQ(Stored("SaveData")["StoredCoin"], pay.shown);

        manager.AddLevelPay(pay.pay);
        manager.WithdrawLevelPay();
        EXPECT_EQ(manager.Data().StoredCoin, pay.shown) << "a level left without its clear keeps no pay";
        EXPECT_EQ(manager.HeldLevelPay(), 0);
    }
}

}  // namespace
}  // namespace game
