#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Logger.h"
#include "game/frame/PresetSaveData.h"
#include "game/frame/SaveData.h"
#include "game/frame/SaveRecordReader.h"

namespace game {
namespace {

using nlohmann::json;

// A record whose every field differs from a new record's.
SaveData PlayedRecord() {
    // A field left at its new-record value would hide a reader that skips it, since both sides
    // would still compare equal. A field added to SaveData therefore needs a differing value here,
    // and the count of 25 stored properties checked below has to grow with it.
    SaveData data;
    data.ClearCount = 12;
    data.NextLevelIndex = 7;
    data.PickedLevelIndex = 6;
    data.CurrentLevelName = "v3-Stage-7";
    data.CurrentCharSkinRarity = SkinRarity::Rare;
    data.CurrentCharSkinIndex = 2;
    data.UnlockedCommonCharSkins = {0, 1, 3};
    data.UnlockedRareCharSkins = {2};
    data.UnlockedEpicCharSkins = {0};
    data.CurrentBarbellSkinRarity = SkinRarity::Epic;
    data.CurrentBarbellSkinIndex = 1;
    data.UnlockedCommonBarbellSkins = {0, 4};
    data.UnlockedRareBarbellSkins = {1};
    data.UnlockedEpicBarbellSkins = {1, 0};
    data.CurrentSkinGiftProgress = 75;
    data.NextBarbellSkinIndexInGiftProgress = 5;
    data.NextBarbellSkinRarityInGiftProgress = SkinRarity::Rare;
    data.CurrentLevelOfDefaultWeight = 4;
    data.CurrentLevelOfHorizontalMoveSpeed = 3;
    data.HapticEnabled = false;
    data.SoundsEnabled = false;
    data.StoredCoin = 2350;
    data.PlayerName = "Mia";
    data.TotalScore = 880;
    data.CurrentRank = 201;
    return data;
}

SaveData Read(const json& document) {
    // The name given here is put in front of the reader's warnings, which the damage test matches
    // as "SaveData.json: $." plus the field.
    SaveRecordReader reader(document, "SaveData.json");
    return SaveData::FromJson(reader);
}

TEST(SaveDataTest, AStoredRecordReadsBackAsItWasWithoutAWord) {
    engine::LogCapture log;
    const SaveData played = PlayedRecord();
    EXPECT_EQ(Read(played.ToJson()), played);
    EXPECT_EQ(Read(SaveData{}.ToJson()), SaveData{});
    EXPECT_TRUE(log.Lines().empty());
    // The store keeps the properties under their own names, enumerations as their numbers.
    const json stored = played.ToJson();
    EXPECT_EQ(stored.size(), 25u);
    EXPECT_EQ(stored["CurrentBarbellSkinRarity"], 2);
    EXPECT_EQ(stored["CurrentRank"], 201);
}

// One case of damage: value overwrites field in the stored form of the played record, and expect
// makes the same change to the record that reading should give.
struct DamagedField {
    const char* field;
    json value;
    std::function<void(SaveData&)> expect;  // what the field becomes in the played record
    // A part of the single warning expected. Null means the value is accepted silently, as with
    // 13.0, which is a whole number despite its decimal point.
    const char* warning;
};

TEST(SaveDataTest, EachDamagedFieldFallsBackAloneAndTheRestIsKept) {
    const std::vector<DamagedField> cases = {
        {"ClearCount", -3, [](SaveData& d) { d.ClearCount = 0; }, "-3 is outside 0 to"},
        {"ClearCount", json::parse("18446744073709551615"), [](SaveData& d) { d.ClearCount = INT32_MAX; },
         "outside 0 to 2147483647"},
        {"ClearCount", 1e30, [](SaveData& d) { d.ClearCount = INT32_MAX; }, "outside"},
        {"ClearCount", 2.5, [](SaveData& d) { d.ClearCount = 0; }, "2.5 is not a whole number"},
        {"ClearCount", 13.0, [](SaveData& d) { d.ClearCount = 13; }, nullptr},
        {"NextLevelIndex", -1, [](SaveData& d) { d.NextLevelIndex = 0; }, "-1 is outside 0 to"},
        {"PickedLevelIndex", -9, [](SaveData& d) { d.PickedLevelIndex = -1; }, "-9 is outside -1 to"},
        {"CurrentLevelName", "../../etc/passwd", [](SaveData& d) { d.CurrentLevelName = ""; },
         "not accepted"},
        {"CurrentLevelName", 5, [](SaveData& d) { d.CurrentLevelName = ""; }, "5 is not a text"},
        {"CurrentCharSkinRarity", 7, [](SaveData& d) { d.CurrentCharSkinRarity = SkinRarity::Common; },
         "7 is not one of the values 0 to 2"},
        {"CurrentBarbellSkinRarity", "Epic",
         [](SaveData& d) { d.CurrentBarbellSkinRarity = SkinRarity::Common; }, "not one of the values"},
        {"NextBarbellSkinRarityInGiftProgress", -1,
         [](SaveData& d) { d.NextBarbellSkinRarityInGiftProgress = SkinRarity::Common; }, "not one of"},
        {"CurrentCharSkinIndex", -4, [](SaveData& d) { d.CurrentCharSkinIndex = 0; }, "outside 0 to"},
        {"UnlockedRareCharSkins", json::parse(R"([1, -2, "3", 4.5, null, 2])"),
         [](SaveData& d) {
             d.UnlockedRareCharSkins = {1, 2};
         },
         "dropped 4 entries"},
        {"UnlockedEpicBarbellSkins", "all", [](SaveData& d) { d.UnlockedEpicBarbellSkins = {}; },
         "is not a list"},
        {"UnlockedCommonCharSkins", json::object(), [](SaveData& d) { d.UnlockedCommonCharSkins = {0}; },
         "an object is not a list"},
        {"UnlockedRareCharSkins", json::parse("[2, 2, 1, 2]"),
         [](SaveData& d) {
             d.UnlockedRareCharSkins = {2, 1};
         },
         "dropped 2 repeated entries"},
        // Common skin 0 is every player's from the start, so a common list never loses it.
        {"UnlockedCommonBarbellSkins", json::parse("[4, 2]"),
         [](SaveData& d) {
             d.UnlockedCommonBarbellSkins = {0, 4, 2};
         },
         "skin 0, which every player owns"},
        {"UnlockedCommonCharSkins", json::array(), [](SaveData& d) { d.UnlockedCommonCharSkins = {0}; },
         "skin 0, which every player owns"},
        {"UnlockedRareBarbellSkins", json::array(), [](SaveData& d) { d.UnlockedRareBarbellSkins = {}; },
         nullptr},
        // Between levels the gift bar stands below 100.
        {"CurrentSkinGiftProgress", 250, [](SaveData& d) { d.CurrentSkinGiftProgress = 99; },
         "250 is outside 0 to 99; using 99"},
        {"CurrentSkinGiftProgress", -5, [](SaveData& d) { d.CurrentSkinGiftProgress = 0; },
         "outside 0 to 99"},
        {"CurrentLevelOfDefaultWeight", 0, [](SaveData& d) { d.CurrentLevelOfDefaultWeight = 1; },
         "0 is outside 1 to"},
        // Read without the settings assets, an upgrade level still stays within the longest price
        // list: one plate per level is placed at every start.
        {"CurrentLevelOfDefaultWeight", 100000, [](SaveData& d) { d.CurrentLevelOfDefaultWeight = 100; },
         "100000 is outside 1 to 100; using 100"},
        {"CurrentLevelOfDefaultWeight", INT32_MAX, [](SaveData& d) { d.CurrentLevelOfDefaultWeight = 100; },
         "outside 1 to 100"},
        // No price list is longer than 99 steps.
        {"CurrentLevelOfHorizontalMoveSpeed", 5000,
         [](SaveData& d) { d.CurrentLevelOfHorizontalMoveSpeed = 100; }, "5000 is outside 1 to 100"},
        {"HapticEnabled", "yes", [](SaveData& d) { d.HapticEnabled = true; }, "is not true or false"},
        {"StoredCoin", -500, [](SaveData& d) { d.StoredCoin = 0; }, "-500 is outside 0 to"},
        {"PlayerName", std::string(300, 'x'), [](SaveData& d) { d.PlayerName = "Player"; },
         "300 bytes is longer than 256"},
        {"CurrentRank", 0, [](SaveData& d) { d.CurrentRank = 1; }, "0 is outside 1 to"},
    };
    for (const DamagedField& damaged : cases) {
        SCOPED_TRACE(std::string(damaged.field) + " = " + damaged.value.dump());
        json document = PlayedRecord().ToJson();
        document[damaged.field] = damaged.value;
        SaveData expected = PlayedRecord();
        damaged.expect(expected);

        engine::LogCapture log;
        EXPECT_EQ(Read(document), expected);
        if (damaged.warning) {
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
            EXPECT_THAT(log.Lines()[0].text,
                        ::testing::HasSubstr(std::string("SaveData.json: $.") + damaged.field));
            EXPECT_THAT(log.Lines()[0].text, ::testing::HasSubstr(damaged.warning));
        } else {
            EXPECT_TRUE(log.Lines().empty());
        }
    }
}

TEST(SaveDataTest, HugeListsKeepTheirFirstEntries) {
    json document = PlayedRecord().ToJson();
    document["UnlockedCommonBarbellSkins"] = json::array();
    for (int index = 0; index < 5000; ++index) {
        document["UnlockedCommonBarbellSkins"].push_back(index);
    }
    engine::LogCapture log;
    const SaveData data = Read(document);
    ASSERT_EQ(data.UnlockedCommonBarbellSkins.size(), SaveData::MaxUnlockedSkins);
    // The entries are 0 to 4999 and the limit is 1000, so keeping the front of the list leaves 0
    // to 999. A last entry of 4999 would mean that the tail was kept.
    EXPECT_EQ(data.UnlockedCommonBarbellSkins.back(), 999);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "5000 entries are more than 1000"));
}

TEST(SaveDataTest, MissingFieldsTakeNewRecordValuesAndUnknownOnesAreDropped) {
    json document = PlayedRecord().ToJson();
    document.erase("StoredCoin");
    document.erase("UnlockedRareCharSkins");
    document["LegacyBonus"] = 3;
    // With LegacyBonus this makes 51 unknown fields. Ten get a warning of their own and the
    // summary counts the other 41; adding the summary and the one line for missing fields gives
    // the 12 lines allowed below. The json type sorts its keys by byte value, so LegacyBonus, with
    // its capital L, comes ahead of the junk fields.
    for (int index = 0; index < 50; ++index) {
        document["junk" + std::to_string(index)] = index;
    }
    SaveData expected = PlayedRecord();
    expected.StoredCoin = 0;
    expected.UnlockedRareCharSkins = {};

    engine::LogCapture log;
    EXPECT_EQ(Read(document), expected);
    // Both absences share one warning, with UnlockedRareCharSkins first although StoredCoin was
    // erased before it.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "missing UnlockedRareCharSkins, StoredCoin"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "$.LegacyBonus: unknown field"));
    // A flood of strange fields is summed up, not listed.
    EXPECT_LE(log.Lines().size(), 12u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "41 more unknown fields dropped"));
}

TEST(SaveDataTest, CountersStopAtTheLargestValue) {
    SaveData data;
    // One more than INT32_MAX would overflow a signed integer, which is undefined behaviour in
    // C++, so the increments must stop here instead of wrapping to a negative count.
    data.ClearCount = INT32_MAX;
    data.NextLevelIndex = INT32_MAX;
    data.IncrementClearCount();
    data.IncrementNextLevelIndex();
    EXPECT_EQ(data.ClearCount, INT32_MAX);
    EXPECT_EQ(data.NextLevelIndex, INT32_MAX);
    data.ResetNextLevelIndex();
    // Resetting goes back to index 4, not to 0.
    EXPECT_EQ(data.NextLevelIndex, 4);
}

TEST(PresetSaveDataTest, PresetsAreReadFieldByFieldAndDamagedOnesAreDropped) {
    const json document = json::parse(R"({
        "DebugSettingPresets": {
            "Default": {"ShowAllUI": true, "PlayingCamFOV": 55.0, "SkyBoxTopColor": [0.25, 0.5, 1.0, 1.0]},
            "Dusk": {"EnableFog": "yes", "PlayingCamFOV": 1e30, "FogColor": [1, 2], "FutureField": {"nested": [1, 2]}},
            "Broken": 42
        },
        "CurrentPresetName": "Dusk"
    })");
    engine::LogCapture log;
    SaveRecordReader reader(document, "PresetSaveData.json");
    const PresetSaveData presets = PresetSaveData::FromJson(reader);

    EXPECT_EQ(presets.CurrentPresetName, "Dusk");
    ASSERT_EQ(presets.DebugSettingPresets.size(), 2u);
    const DebugSettings& chosen = presets.DebugSettingPresets.at("Default");
    EXPECT_TRUE(chosen.ShowAllUI);
    EXPECT_FLOAT_EQ(chosen.PlayingCamFOV, 55.0f);
    EXPECT_EQ(chosen.SkyBoxTopColor, (engine::Color{0.25f, 0.5f, 1.0f, 1.0f}));
    // Each damaged field of a preset keeps the cleared value; the preset itself stays.
    EXPECT_EQ(presets.DebugSettingPresets.at("Dusk"), DebugSettings{});
    for (const char* field :
         {"Dusk.EnableFog", "Dusk.PlayingCamFOV", "Dusk.FogColor", "Dusk.FutureField: unknown"}) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                                 std::string("PresetSaveData.json: $.DebugSettingPresets.") + field))
            << field;
    }
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "PresetSaveData.json: $.DebugSettingPresets: dropped 1"));
}

TEST(PresetSaveDataTest, TheStoredRecordIsEveryFieldOfEachPresetAndReadsBackTheSame) {
    PresetSaveData presets;
    presets.AddDebugPreset("Dusk", DebugSettings{.ShowPraise = true,
                                                 .FogColor = {0.5f, 0.25f, 0.125f, 1.0f},
                                                 .EnableCamShake = true,
                                                 .PlayingCamRotX = -12.5f,
                                                 .PlayingCamFOV = 60.0f});
    presets.AddDebugPreset("Default", DebugSettings{});
    presets.CurrentPresetName = "Dusk";
    const json stored = presets.ToJson();
    // Every field of the debug record, flat: flags, colours as four numbers, the camera numbers.
    EXPECT_EQ(stored["DebugSettingPresets"]["Dusk"].size(), 34u);
    EXPECT_EQ(stored["DebugSettingPresets"]["Dusk"]["FogColor"], json::parse("[0.5, 0.25, 0.125, 1.0]"));

    engine::LogCapture log;
    SaveRecordReader reader(stored, "PresetSaveData.json");
    EXPECT_EQ(PresetSaveData::FromJson(reader), presets);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "PresetSaveData.json"));
}

TEST(PresetSaveDataTest, AddingUnderAnExistingNameReplacesItAndLogsTheUnchangedCount) {
    const bool infoWasEnabled = engine::Logger::InfoEnabled();
    engine::Logger::SetInfoEnabled(true);
    engine::LogCapture log;
    PresetSaveData presets;
    EXPECT_EQ(presets.CurrentPresetName, "Default");
    presets.AddDebugPreset("Bright", DebugSettings{.EnableFog = true});
    presets.AddDebugPreset("Bright", DebugSettings{.EnableFog = false});

    EXPECT_EQ(presets.GetDebugPreset("Bright"), DebugSettings{.EnableFog = false});
    EXPECT_EQ(presets.GetDebugPreset("Other"), std::nullopt);
    const auto added = std::count_if(log.Lines().begin(), log.Lines().end(), [](const auto& line) {
        return line.text.ends_with("Preset Added. Count->1");
    });
    EXPECT_EQ(added, 2);
    engine::Logger::SetInfoEnabled(infoWasEnabled);
    presets.DeleteDebugPreset("Bright");
    presets.DeleteDebugPreset("Bright");
    EXPECT_TRUE(presets.DebugSettingPresets.empty());
}

}  // namespace
}  // namespace game
