// A stored record checked against the game's own settings assets: skins past the catalogue and
// upgrade levels past the price lists are repaired field by field with a warning, and the repair
// reaches the store only at the next normal save. Without the assets the record is kept as read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/ResourceStore.h"
#include "engine/platform/SaveStore.h"
#include "engine/scene/Runtime.h"
#include "game/frame/GameSetting.h"
#include "game/frame/IncrementalsSetting.h"
#include "game/frame/SaveDataManager.h"
#include "game/frame/SaveDataRepair.h"
#include "game/frame/SaveRecordReader.h"
#include "game/frame/SkinSetting.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/game/settings/SettingsFiles.h"

namespace game {
namespace {

using engine::testing::ReadText;
using engine::testing::WriteText;
using nlohmann::json;
using testing::ReadSetting;
using testing::SettingsDocument;

// A played record that the game's catalogue (3 common, 2 rare, 1 epic character skins; 5 common,
// 2 rare, 2 epic barbell skins) and price lists (12 weight steps, 10 speed steps) hold in full.
SaveData PlayedRecord() {
    SaveData data;
    data.ClearCount = 9;
    data.CurrentCharSkinRarity = SkinRarity::Rare;
    data.CurrentCharSkinIndex = 1;
    data.UnlockedCommonCharSkins = {0, 2};
    data.UnlockedRareCharSkins = {1};
    data.UnlockedEpicCharSkins = {0};
    data.CurrentBarbellSkinRarity = SkinRarity::Epic;
    data.CurrentBarbellSkinIndex = 1;
    data.UnlockedCommonBarbellSkins = {0, 2, 4};
    data.UnlockedRareBarbellSkins = {1};
    data.UnlockedEpicBarbellSkins = {1};
    data.CurrentSkinGiftProgress = 50;
    data.NextBarbellSkinIndexInGiftProgress = 1;
    data.CurrentLevelOfDefaultWeight = 13;
    data.CurrentLevelOfHorizontalMoveSpeed = 11;
    data.StoredCoin = 640;
    return data;
}

class SaveDataRepairTest : public ::testing::Test {
protected:
    SaveData ReadAndRepair(const json& document) {
        SaveRecordReader reader(document, "SaveData.json");
        SaveData data = SaveData::FromJson(reader);
        RepairSaveDataAgainstSettings(data, skins_, upgrades_, reader);
        return data;
    }

    const SkinSetting skins_ = ReadSetting<SkinSetting>(SettingsDocument("SkinSetting"));
    const IncrementalsSetting upgrades_ =
        ReadSetting<IncrementalsSetting>(SettingsDocument("IncrementalsSetting"));
};

TEST_F(SaveDataRepairTest, ARecordWithinTheSettingsIsKeptWithoutAWord) {
    engine::LogCapture log;
    EXPECT_EQ(ReadAndRepair(PlayedRecord().ToJson()), PlayedRecord());
    EXPECT_EQ(ReadAndRepair(SaveData{}.ToJson()), SaveData{});
    EXPECT_TRUE(log.Lines().empty());
}

struct BadRecord {
    std::function<void(json&)> spoil;
    std::function<void(SaveData&)> expect;  // what the played record becomes
    // The field the warning names and what it says.
    const char* field;
    const char* warning;
};

TEST_F(SaveDataRepairTest, EachFieldPastTheSettingsIsRepairedAloneWithAWarningNamingIt) {
    const std::vector<BadRecord> cases = {
        // Skins worn past the catalogue go back to the first common skin.
        {[](json& d) {
             d["CurrentBarbellSkinRarity"] = 0;
             d["CurrentBarbellSkinIndex"] = 7;
         },
         [](SaveData& d) {
             d.CurrentBarbellSkinRarity = SkinRarity::Common;
             d.CurrentBarbellSkinIndex = 0;
         },
         "CurrentBarbellSkinIndex", "the catalogue has no common barbell skin 7; using common skin 0"},
        {[](json& d) { d["CurrentBarbellSkinIndex"] = 2; },
         [](SaveData& d) {
             d.CurrentBarbellSkinRarity = SkinRarity::Common;
             d.CurrentBarbellSkinIndex = 0;
         },
         "CurrentBarbellSkinIndex", "no epic barbell skin 2"},
        {[](json& d) {
             d["CurrentCharSkinRarity"] = 2;
             d["CurrentCharSkinIndex"] = 1;
         },
         [](SaveData& d) {
             d.CurrentCharSkinRarity = SkinRarity::Common;
             d.CurrentCharSkinIndex = 0;
         },
         "CurrentCharSkinIndex", "no epic character skin 1"},
        // A gift past the catalogue makes the bar choose the next gift afresh.
        {[](json& d) { d["NextBarbellSkinIndexInGiftProgress"] = 9; },
         [](SaveData& d) { d.NextBarbellSkinIndexInGiftProgress = 0; }, "NextBarbellSkinIndexInGiftProgress",
         "no common barbell skin 9"},
        // Unlock entries past the catalogue are dropped; those within it stay in their order.
        {[](json& d) {
             d["UnlockedRareBarbellSkins"] = {1, 9, 0, 12};
         },
         [](SaveData& d) {
             d.UnlockedRareBarbellSkins = {1, 0};
         },
         "UnlockedRareBarbellSkins", "dropped 2 entries past the 2 rare barbell skins"},
        {[](json& d) {
             d["UnlockedCommonCharSkins"] = {3, 0, 2};
         },
         [](SaveData& d) {
             d.UnlockedCommonCharSkins = {0, 2};
         },
         "UnlockedCommonCharSkins", "past the 3 common character skins"},
        // Upgrade levels past their prices come down to the top level.
        {[](json& d) { d["CurrentLevelOfDefaultWeight"] = 14; },
         [](SaveData& d) { d.CurrentLevelOfDefaultWeight = 13; }, "CurrentLevelOfDefaultWeight",
         "level 14 is past the top level 13 of its prices; using 13"},
        {[](json& d) { d["CurrentLevelOfHorizontalMoveSpeed"] = 100; },
         [](SaveData& d) { d.CurrentLevelOfHorizontalMoveSpeed = 11; }, "CurrentLevelOfHorizontalMoveSpeed",
         "past the top level 11"},
    };
    for (const BadRecord& bad : cases) {
        SCOPED_TRACE(bad.field);
        json document = PlayedRecord().ToJson();
        bad.spoil(document);
        SaveData expected = PlayedRecord();
        bad.expect(expected);

        engine::LogCapture log;
        EXPECT_EQ(ReadAndRepair(document), expected);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
        EXPECT_THAT(log.Lines()[0].text,
                    ::testing::HasSubstr(std::string("SaveData.json: $.") + bad.field + ": "));
        EXPECT_THAT(log.Lines()[0].text, ::testing::HasSubstr(bad.warning));
    }
}

// The main scene's two managers in their order, over the game's settings and a data folder.
class StoredRecordRepairTest : public ::testing::Test {
protected:
    ~StoredRecordRepairTest() override { runtime_.reset(); }

    SaveDataManager& StartGame(bool withSettings) {
        runtime_.emplace();
        engine::Scene& main = runtime_->Scenes().CreateScene("Main");
        engine::Runtime::BuildScope scope(*runtime_);
        if (withSettings) {
            main.CreateObject("GameSetting").AddComponent<GameSetting>(resources_);
        }
        return main.CreateObject("SaveDataManager").AddComponent<SaveDataManager>(store_);
    }
    void Store(const json& record) { WriteText(StoredPath(), record.dump()); }
    json Stored() const { return json::parse(ReadText(StoredPath())); }
    std::filesystem::path StoredPath() const { return store_.PathOf(SaveDataManager::SaveDataKey); }

    engine::testing::TempFolder folder_;
    engine::SaveStore store_{folder_.Path()};
    engine::ResourceStore resources_{testing::SettingsFolder()};
    std::optional<engine::Runtime> runtime_;
};

TEST_F(StoredRecordRepairTest, TheRepairIsWrittenBackAtTheNextSaveAndTheRestIsKept) {
    json record = PlayedRecord().ToJson();
    record["CurrentBarbellSkinRarity"] = 1;
    record["CurrentBarbellSkinIndex"] = 7;
    record["CurrentSkinGiftProgress"] = 250;
    record["CurrentLevelOfHorizontalMoveSpeed"] = 40;
    Store(record);

    engine::LogCapture log;
    SaveDataManager& manager = StartGame(true);
    runtime_->Step();
    SaveData expected = PlayedRecord();
    expected.CurrentBarbellSkinRarity = SkinRarity::Common;
    expected.CurrentBarbellSkinIndex = 0;
    expected.CurrentSkinGiftProgress = 99;
    expected.CurrentLevelOfHorizontalMoveSpeed = 11;
    EXPECT_EQ(manager.Data(), expected);
    const std::string file = StoredPath().string();
    for (const char* field :
         {"CurrentBarbellSkinIndex", "CurrentSkinGiftProgress", "CurrentLevelOfHorizontalMoveSpeed"}) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, file + ": $." + field)) << field;
    }
    // Reading alone stores nothing: the record on disk changes with the game's next save.
    EXPECT_EQ(Stored(), record);
    manager.Save();
    EXPECT_EQ(Stored(), expected.ToJson());
}

TEST_F(StoredRecordRepairTest, WithoutTheSettingsTheCatalogueFieldsAreKeptAsRead) {
    json record = PlayedRecord().ToJson();
    record["CurrentBarbellSkinIndex"] = 7;
    record["UnlockedEpicCharSkins"] = {0, 5};
    record["CurrentLevelOfDefaultWeight"] = 40;
    Store(record);

    SaveDataManager& manager = StartGame(false);
    runtime_->Step();
    EXPECT_EQ(manager.Data().CurrentBarbellSkinIndex, 7);
    EXPECT_EQ(manager.Data().UnlockedEpicCharSkins, (std::vector<int32_t>{0, 5}));
    EXPECT_EQ(manager.Data().CurrentLevelOfDefaultWeight, 40);
}

}  // namespace
}  // namespace game
