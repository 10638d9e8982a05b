#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "game/frame/BiomeSetting.h"
#include "game/frame/CharacterSetting.h"
#include "game/frame/CountrySetting.h"
#include "game/frame/IncrementalsSetting.h"
#include "game/frame/SettingsAssetTypes.h"
#include "game/frame/SkinSetting.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/game/settings/SettingsFiles.h"

namespace game {
namespace {

using engine::AssetStatus;
using nlohmann::json;
using testing::AssetCheck;
using testing::TryLoadAs;

// Pairs an asset name with the load function to try on it, so assets of different C++ types can
// share one table.
struct Asset {
    const char* name;
    AssetCheck load;
};
// The two character files share the type CharacterSetting. A further settings file needs a row
// here to be loaded by the first test and found by CheckFor.
const Asset ASSETS[] = {
    {"CharacterSetting", TryLoadAs<CharacterSetting>},
    {"CharacterSettingFB", TryLoadAs<CharacterSetting>},
    {"BiomeSetting", TryLoadAs<BiomeSetting>},
    {"SkinSetting", TryLoadAs<SkinSetting>},
    {"IncrementalsSetting", TryLoadAs<IncrementalsSetting>},
    {"CountrySetting", TryLoadAs<CountrySetting>},
};

// Finds the load function by name. An unknown name records a failure but does not stop the test,
// because ADD_FAILURE is non-fatal, so the caller has to check for null before calling the result.
AssetCheck CheckFor(const std::string& name) {
    for (const Asset& asset : ASSETS) {
        if (name == asset.name) {
            return asset.load;
        }
    }
    ADD_FAILURE() << "no asset " << name;
    return nullptr;
}

TEST(SettingsContentTest, EveryGameSettingsFileLoads) {
    engine::ResourceStore store(testing::SettingsFolder());
    RegisterSettingsAssetTypes(store);
    // Capturing starts before the first load, so a file that loads but causes a log line still
    // fails the test.
    engine::LogCapture log;
    for (const Asset& asset : ASSETS) {
        const auto [status, error] = asset.load(store, asset.name);
        EXPECT_EQ(status, AssetStatus::Loaded) << error;
    }
    EXPECT_TRUE(log.Lines().empty());
}

// What the game needs of its content beyond what the readers demand of any file.
TEST(SettingsContentTest, GameContentCoversEveryCase) {
    engine::ResourceStore store(testing::SettingsFolder());
    RegisterSettingsAssetTypes(store);

    const auto biomes = store.Load<BiomeSetting>("BiomeSetting");
    ASSERT_TRUE(biomes);
    for (const auto& [name, biome] : BIOME_NAMES) {
        EXPECT_EQ(biomes->GetInfo(biome).Biome(), biome) << name;
    }

    const auto skins = store.Load<SkinSetting>("SkinSetting");
    ASSERT_TRUE(skins);
    EXPECT_GE(skins->CharSkinsCommon().size(), 2u);
    for (const SkinType type : {SkinType::Char, SkinType::Barbell}) {
        for (const SkinRarity rarity : {SkinRarity::Common, SkinRarity::Rare, SkinRarity::Epic}) {
            EXPECT_FALSE(skins->GetSkins(type, rarity).empty())
                << static_cast<int>(type) << " " << static_cast<int>(rarity);
        }
    }
    // A fresh save owns common barbell skin 0, so the gift bar needs another skin to give.
    const auto& priority = skins->GiftCommonBarbellSkinPriority();
    EXPECT_TRUE(std::find_if(priority.begin(), priority.end(), [](int32_t index) { return index != 0; }) !=
                priority.end());

    const auto upgrades = store.Load<IncrementalsSetting>("IncrementalsSetting");
    ASSERT_TRUE(upgrades);
    for (const auto& [name, type] : UPGRADE_TYPE_NAMES) {
        EXPECT_EQ(upgrades->GetInfo(type).UpgradeType(), type) << name;
        EXPECT_FALSE(upgrades->GetInfo(type).UpgradeCosts().empty()) << name;
    }
    // Every speed level bought steers faster.
    const int32_t topSpeedLevel = upgrades->GetInfo(UpgradeType::HorizontalMoveSpeed).MaxLevel();
    for (int32_t level = 2; level <= topSpeedLevel; ++level) {
        EXPECT_GT(upgrades->SteeringSpeedFactor(level), upgrades->SteeringSpeedFactor(level - 1)) << level;
    }

    // The default-weight upgrade adds a plate per level; even the top level must fit on the bar.
    for (const char* name : {"CharacterSetting", "CharacterSettingFB"}) {
        const auto character = store.Load<CharacterSetting>(name);
        ASSERT_TRUE(character);
        EXPECT_LE(
            character->DefaultPlateCount() + upgrades->GetInfo(UpgradeType::DefaultWeight).MaxLevel() - 1,
            character->MuscleValueMax())
            << name;
    }
}

// A copy of a game file with one fault, loaded from a folder of its own.
struct Fault {
    const char* asset;
    // Edits the parsed document in place; the edited document is what gets written out and loaded.
    std::function<void(json&)> spoil;
    AssetStatus status;
    // The JSON path and the start of the message that follows it.
    const char* path;
    // Only the start is compared, so a row may leave out the end of a message, such as an upper
    // bound.
    const char* detail;
};

TEST(SettingsContentTest, FaultyFilesNameFileAndPath) {
    const Fault faults[] = {
        // CharacterSetting
        {"CharacterSetting", [](json& d) { d["moveThrustOnGroud"] = 9.0; }, AssetStatus::Invalid,
         "$.moveThrustOnGroud", "unknown field"},
        {"CharacterSetting", [](json& d) { d.erase("attractDuration"); }, AssetStatus::Invalid,
         "$.attractDuration", "missing required field"},
        {"CharacterSetting", [](json& d) { d["muscleValueMax"] = "40"; }, AssetStatus::Invalid,
         "$.muscleValueMax", "expected an integer"},
        {"CharacterSetting", [](json& d) { d["muscleValueMax"] = 12.5; }, AssetStatus::Invalid,
         "$.muscleValueMax", "expected an integer"},
        {"CharacterSetting", [](json& d) { d["muscleValueMax"] = 0; }, AssetStatus::Invalid,
         "$.muscleValueMax", "expected a value from 1 to"},
        {"CharacterSetting", [](json& d) { d["moveThrustOnGround"] = 0; }, AssetStatus::Invalid,
         "$.moveThrustOnGround", "expected a value from"},
        {"CharacterSetting", [](json& d) { d["nonequilibriumAngle"] = 180; }, AssetStatus::Invalid,
         "$.nonequilibriumAngle", "expected a value from"},
        {"CharacterSetting", [](json& d) { d["requiredPlateCountPerPraise"] = 0; }, AssetStatus::Invalid,
         "$.requiredPlateCountPerPraise", "expected a value from 1"},
        {"CharacterSetting", [](json& d) { d["requiredPlateCountWhenPhase3"] = 11; }, AssetStatus::Invalid,
         "$.requiredPlateCountWhenPhase3", "expected a value from 12 to 40, got 11"},
        {"CharacterSetting", [](json& d) { d["requiredPlateCountWhenPhase2"] = 41; }, AssetStatus::Invalid,
         "$.requiredPlateCountWhenPhase2", "expected a value from 1 to 40, got 41"},
        {"CharacterSetting", [](json& d) { d["defaultPlateCount"] = 41; }, AssetStatus::Invalid,
         "$.defaultPlateCount", "expected a value from 0 to 40"},
        {"CharacterSettingFB", [](json& d) { d["assetType"] = "BiomeSetting"; }, AssetStatus::WrongType,
         nullptr, "holds an asset of type BiomeSetting, not CharacterSetting"},
        // BiomeSetting
        {"BiomeSetting", [](json& d) { d["biomes"][1]["skyColor"] = "#12345"; }, AssetStatus::Invalid,
         "$.biomes[1].skyColor", "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"#12345\""},
        {"BiomeSetting",
         [](json& d) {
             d["skyColorBoost"] = json::array({1, 0, 0, 1});
         },
         AssetStatus::Invalid, "$.skyColorBoost", "expected a string"},
        {"BiomeSetting", [](json& d) { d["biomeOrder"][1] = "Desert"; }, AssetStatus::Invalid,
         "$.biomeOrder[1]", "expected one of RoofBuildings, Island, Island2, Bonus"},
        {"BiomeSetting", [](json& d) { d["biomes"][0]["biome"] = 1; }, AssetStatus::Invalid,
         "$.biomes[0].biome", "expected one of"},
        {"BiomeSetting", [](json& d) { d["biomes"][2]["biome"] = "Island"; }, AssetStatus::Invalid,
         "$.biomes[2].biome", "this biome is already described by $.biomes[1]"},
        {"BiomeSetting", [](json& d) { d["biomes"] = json::array(); }, AssetStatus::Invalid, "$.biomes",
         "expected 1 to 4 elements, got 0"},
        {"BiomeSetting", [](json& d) { d["biomeOrder"] = json::array(); }, AssetStatus::Invalid,
         "$.biomeOrder", "expected 1 to"},
        {"BiomeSetting", [](json& d) { d["biomeChangeInterval"] = 0; }, AssetStatus::Invalid,
         "$.biomeChangeInterval", "expected a value from 1"},
        {"BiomeSetting", [](json& d) { d["biomes"][3]["skyBoxMat"] = ""; }, AssetStatus::Invalid,
         "$.biomes[3].skyBoxMat", "expected a name, got an empty string"},
        {"BiomeSetting", [](json& d) { d["biomes"][3]["fogColour"] = "#FFFFFF"; }, AssetStatus::Invalid,
         "$.biomes[3].fogColour", "unknown field"},
        // SkinSetting
        {"SkinSetting", [](json& d) { d["charSkinsRare"][0]["plateModelTemplate"] = "PlateSkin_Rare_0"; },
         AssetStatus::Invalid, "$.charSkinsRare[0].plateModelTemplate", "unknown field"},
        {"SkinSetting", [](json& d) { d["barbellSkinsEpic"][1].erase("plateModelTemplate"); },
         AssetStatus::Invalid, "$.barbellSkinsEpic[1].plateModelTemplate", "missing required field"},
        {"SkinSetting", [](json& d) { d["charSkinsCommon"][0]["modelTemplate"] = ""; }, AssetStatus::Invalid,
         "$.charSkinsCommon[0].modelTemplate", "expected a name"},
        {"SkinSetting", [](json& d) { d["charSkinsCommon"] = json::array(); }, AssetStatus::Invalid,
         "$.charSkinsCommon", "expected 1 to 64 elements, got 0"},
        {"SkinSetting", [](json& d) { d["giftCommonBarbellSkinPriority"][0] = 5; }, AssetStatus::Invalid,
         "$.giftCommonBarbellSkinPriority[0]", "expected a value from 0 to 4, got 5"},
        {"SkinSetting", [](json& d) { d["giftCommonBarbellSkinPriority"][2] = 1; }, AssetStatus::Invalid,
         "$.giftCommonBarbellSkinPriority[2]", "index 1 is listed more than once"},
        {"SkinSetting", [](json& d) { d["increaseProgressAmountWhenLevelClear"] = 101; },
         AssetStatus::Invalid, "$.increaseProgressAmountWhenLevelClear", "expected a value from 0 to 100"},
        {"SkinSetting", [](json& d) { d["unlockCostEpic"] = -1; }, AssetStatus::Invalid, "$.unlockCostEpic",
         "expected a value from 0"},
        // IncrementalsSetting
        {"IncrementalsSetting", [](json& d) { d["info"][0]["upgradeType"] = "JumpHeight"; },
         AssetStatus::Invalid, "$.info[0].upgradeType", "expected one of DefaultWeight, HorizontalMoveSpeed"},
        {"IncrementalsSetting", [](json& d) { d["info"][1]["upgradeType"] = "DefaultWeight"; },
         AssetStatus::Invalid, "$.info[1].upgradeType", "this upgrade is already described by $.info[0]"},
        {"IncrementalsSetting", [](json& d) { d["info"][1]["upgradeCosts"][2] = -80; }, AssetStatus::Invalid,
         "$.info[1].upgradeCosts[2]", "expected a value from 0"},
        {"IncrementalsSetting", [](json& d) { d["info"] = json::array(); }, AssetStatus::Invalid, "$.info",
         "expected 1 to 2 elements, got 0"},
        {"IncrementalsSetting", [](json& d) { d["info"][0]["iconSprite"] = json(); }, AssetStatus::Invalid,
         "$.info[0].iconSprite", "expected a string, got null"},
        {"IncrementalsSetting", [](json& d) { d.erase("horizontalMoveSpeedGainPerLevel"); },
         AssetStatus::Invalid, "$.horizontalMoveSpeedGainPerLevel", "missing required field"},
        {"IncrementalsSetting", [](json& d) { d["horizontalMoveSpeedGainPerLevel"] = -0.1; },
         AssetStatus::Invalid, "$.horizontalMoveSpeedGainPerLevel", "expected a value from 0 to 1"},
        // Ten speed steps of 0.2 would steer three times as fast at the top.
        {"IncrementalsSetting", [](json& d) { d["horizontalMoveSpeedGainPerLevel"] = 0.2; },
         AssetStatus::Invalid, "$.horizontalMoveSpeedGainPerLevel",
         "level 11 would steer 3.00 times as fast; at most 2.00"},
        // CountrySetting
        {"CountrySetting", [](json& d) { d["countries"][3]["playerBotInfo"] = json::array(); },
         AssetStatus::Invalid, "$.countries[3].playerBotInfo", "expected 1 to 1000 elements, got 0"},
        {"CountrySetting", [](json& d) { d["countries"][0]["playerBotInfo"][4]["sex"] = "Robot"; },
         AssetStatus::Invalid, "$.countries[0].playerBotInfo[4].sex", "expected one of Man, Woman"},
        {"CountrySetting", [](json& d) { d["countries"][2]["name"] = d["countries"][0]["name"]; },
         AssetStatus::Invalid, "$.countries[2].name", "this country is already described by $.countries[0]"},
        {"CountrySetting", [](json& d) { d["countries"] = json::object(); }, AssetStatus::Invalid,
         "$.countries", "expected an array, got an object"},
        {"CountrySetting", [](json& d) { d["assetType"] = "SkinSetting"; }, AssetStatus::WrongType, nullptr,
         "holds an asset of type SkinSetting, not CountrySetting"},
    };

    for (const Fault& fault : faults) {
        SCOPED_TRACE(std::string(fault.asset) + " " + (fault.path ? fault.path : "") + " " + fault.detail);
        engine::testing::TempFolder folder;
        json document = testing::SettingsDocument(fault.asset);
        fault.spoil(document);
        const auto file = folder.Path() / (std::string(fault.asset) + ".json");
        engine::testing::WriteText(file, document.dump(4));

        engine::ResourceStore store(folder.Path());
        RegisterSettingsAssetTypes(store);
        const AssetCheck load = CheckFor(fault.asset);
        ASSERT_NE(load, nullptr);
        const auto [status, error] = load(store, fault.asset);
        EXPECT_EQ(status, fault.status);
        const std::string expected =
            file.string() + ": " + (fault.path ? std::string(fault.path) + ": " : "") + fault.detail;
        EXPECT_TRUE(error.starts_with(expected)) << error;
    }
}

}  // namespace
}  // namespace game
