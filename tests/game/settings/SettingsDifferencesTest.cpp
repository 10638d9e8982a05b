// Settings assets that state only how they differ from another: the shipped ad-creative files read
// as the production ones with their differences, and a faulty difference names its own file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "game/frame/CharacterSetting.h"
#include "game/frame/LevelDatabase.h"
#include "game/frame/SettingsAssetTypes.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/game/settings/SettingsFiles.h"

namespace game {
namespace {

using engine::AssetStatus;
using nlohmann::json;
using ::testing::HasSubstr;

std::vector<std::string> NamesOf(const LevelDatabase& levels) {
    std::vector<std::string> names;
    for (const LevelSetting& level : levels.LevelSettings()) {
        names.push_back(level.Name);
    }
    return names;
}

TEST(SettingsDifferencesTest, TheAdCreativeAssetsAreTheProductionOnesWithTheirDifferences) {
    engine::ResourceStore store(testing::SettingsFolder());
    RegisterSettingsAssetTypes(store);
    LevelDatabase::Register(store);

    const auto production = store.TryLoad<CharacterSetting>("CharacterSetting");
    const auto creative = store.TryLoad<CharacterSetting>("CharacterSettingFB");
    ASSERT_TRUE(production) << production.error;
    ASSERT_TRUE(creative) << creative.error;
    const json differences = testing::SettingsDocument("CharacterSettingFB");
    // Given in the differences, and so not the production value.
    ASSERT_TRUE(differences.contains("moveThrustOnGround"));
    EXPECT_EQ(creative.asset->MoveThrustOnGround(), differences["moveThrustOnGround"].get<float>());
    EXPECT_NE(creative.asset->MoveThrustOnGround(), production.asset->MoveThrustOnGround());
    EXPECT_EQ(creative.asset->DefaultPlateCount(), differences["defaultPlateCount"].get<int32_t>());
    // Left out, and so taken from production.
    ASSERT_FALSE(differences.contains("hMoveSpeedOnGround"));
    EXPECT_EQ(creative.asset->HMoveSpeedOnGround(), production.asset->HMoveSpeedOnGround());
    EXPECT_EQ(creative.asset->MuscleValueMax(), production.asset->MuscleValueMax());

    const auto levels = store.TryLoad<LevelDatabase>("LevelDatabase");
    const auto creativeLevels = store.TryLoad<LevelDatabase>("LevelDatabaseFB");
    ASSERT_TRUE(levels) << levels.error;
    ASSERT_TRUE(creativeLevels) << creativeLevels.error;
    EXPECT_EQ(NamesOf(*creativeLevels.asset), NamesOf(*levels.asset));
}

TEST(SettingsDifferencesTest, AListGivenAsADifferenceReplacesTheWholeList) {
    engine::testing::TempFolder folder;
    engine::testing::WriteText(
        folder.Path() / "Levels.json",
        R"({"assetType": "LevelDatabase", "levelSettings": [{"name": "A"}, {"name": "B"}]})");
    engine::testing::WriteText(
        folder.Path() / "Short.json",
        R"({"assetType": "LevelDatabase", "differsFrom": "Levels", "levelSettings": [{"name": "C"}]})");
    engine::ResourceStore store(folder.Path());
    LevelDatabase::Register(store);
    const auto levels = store.TryLoad<LevelDatabase>("Short");
    ASSERT_TRUE(levels) << levels.error;
    EXPECT_EQ(NamesOf(*levels.asset), std::vector<std::string>{"C"});
}

struct DifferenceFault {
    const char* name;
    // Fields added to a CharacterSettingFB that differs from the shipped CharacterSetting.
    const char* differences;
    AssetStatus status;
    const char* path;
    const char* detail;
};

class DifferenceFaultTest : public ::testing::TestWithParam<DifferenceFault> {};

TEST_P(DifferenceFaultTest, IsReportedWithTheDifferencesFileAndPath) {
    const DifferenceFault& fault = GetParam();
    engine::testing::TempFolder folder;
    engine::testing::WriteText(folder.Path() / "CharacterSetting.json",
                               testing::SettingsDocument("CharacterSetting").dump(4));
    engine::testing::WriteText(folder.Path() / "BiomeSetting.json",
                               testing::SettingsDocument("BiomeSetting").dump(4));
    json document = json::parse(fault.differences);
    document["assetType"] = "CharacterSetting";
    if (!document.contains("differsFrom")) {
        document["differsFrom"] = "CharacterSetting";
    }
    const auto file = folder.Path() / "CharacterSettingFB.json";
    engine::testing::WriteText(file, document.dump(4));

    engine::ResourceStore store(folder.Path());
    RegisterSettingsAssetTypes(store);
    const auto load = store.TryLoad<CharacterSetting>("CharacterSettingFB");
    EXPECT_EQ(load.status, fault.status);
    EXPECT_THAT(load.error, HasSubstr(file.string() + ": " + fault.path + ": " + fault.detail));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DifferenceFaultTest,
    ::testing::Values(
        // A misspelt field is no silent difference.
        DifferenceFault{"Misspelt", R"({"moveThrustOnGroud": 8.0})", AssetStatus::Invalid,
                        "$.moveThrustOnGroud", "unknown field (known fields:"},
        DifferenceFault{"OutOfRange", R"({"moveThrustOnGround": 0})", AssetStatus::Invalid,
                        "$.moveThrustOnGround", "expected a value from"},
        // Checked together with the production values it keeps: phase 3 may not come before phase 2.
        DifferenceFault{"ClashesWithAKeptValue", R"({"requiredPlateCountWhenPhase3": 5})",
                        AssetStatus::Invalid, "$.requiredPlateCountWhenPhase3", "expected a value from 12"},
        DifferenceFault{"NoSuchBase", R"({"differsFrom": "CharacterSettingAlt"})", AssetStatus::Invalid,
                        "$.differsFrom", "no settings asset \"CharacterSettingAlt\""},
        DifferenceFault{"BaseOfAnotherType", R"({"differsFrom": "BiomeSetting"})", AssetStatus::Invalid,
                        "$.differsFrom", "\"BiomeSetting\" cannot be used:"},
        // Naming itself would read forever; naming another set of differences would chain.
        DifferenceFault{"ItsOwnBase", R"({"differsFrom": "CharacterSettingFB"})", AssetStatus::Invalid,
                        "$.differsFrom", "\"CharacterSettingFB\" differs from another asset itself"},
        DifferenceFault{"PathInTheName", R"({"differsFrom": "../settings/CharacterSetting"})",
                        AssetStatus::Invalid, "$.differsFrom", "names a settings asset"},
        DifferenceFault{"NotAName", R"({"differsFrom": 3})", AssetStatus::Invalid, "$.differsFrom",
                        "expected a string"}),
    [](const ::testing::TestParamInfo<DifferenceFault>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
