#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Random.h"
#include "game/frame/BiomeSetting.h"
#include "game/frame/CountrySetting.h"
#include "game/frame/IncrementalsSetting.h"
#include "game/frame/SettingsFields.h"
#include "game/frame/SkinSetting.h"
#include "tests/game/settings/SettingsFiles.h"

namespace game {
namespace {

using nlohmann::json;
using testing::ReadSetting;
using testing::SettingsDocument;

// A colour is '#' and then six or eight hex digits in either case; seven or nine digits, a missing
// '#', a letter past F or a space inside are refused. The last pair is alpha: "#ff800040" gives
// 255, 128, 0 and 0x40 = 64.
TEST(SettingsFieldsTest, ColoursAreHexStringsWithOptionalAlpha) {
    const struct {
        const char* text;
        // No value marks a text that ReadColor must refuse with a ContentError.
        std::optional<engine::Color> color;
    } cases[] = {
        {"#FF8000", engine::Color::FromBytes(255, 128, 0)},
        {"#ff800040", engine::Color::FromBytes(255, 128, 0, 64)},
        {"#000000", engine::Color::Black()},
        {"#FFFFFF00", engine::Color{1, 1, 1, 0}},
        {"FF8000", std::nullopt},
        {"#FF800", std::nullopt},
        {"#FF80000", std::nullopt},
        {"#FF8000400", std::nullopt},
        {"#GG8000", std::nullopt},
        {"#FF 800", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const json document = {{"color", c.text}};
        engine::ContentReader reader(document, "test.json");
        if (c.color) {
            EXPECT_EQ(ReadColor(reader, "color"), *c.color);
        } else {
            EXPECT_THROW(ReadColor(reader, "color"), engine::ContentError);
        }
    }
}

// An order of three biomes with a step of 5 clears, so it repeats after 15. The records are cut
// down to two, which leaves RoofBuildings in the order but without a record. This relies on the
// shipped list having Island at index 1 and Bonus at index 3.
BiomeSetting TwoBiomes() {
    json document = SettingsDocument("BiomeSetting");
    document["biomeChangeInterval"] = 5;
    document["biomeOrder"] = {"RoofBuildings", "Island", "Island2"};
    // Both elements are copied out of the shipped list before the assignment replaces it.
    document["biomes"] = json::array({document["biomes"][1], document["biomes"][3]});
    return ReadSetting<BiomeSetting>(document);
}

TEST(BiomeSettingTest, InfoOfABiomeFallsBackToTheFirstRecord) {
    const BiomeSetting setting = TwoBiomes();
    EXPECT_EQ(setting.GetInfo(Biome::Island).Biome(), Biome::Island);
    EXPECT_EQ(setting.GetInfo(Biome::Bonus).Biome(), Biome::Bonus);
    EXPECT_EQ(setting.GetInfo(Biome::RoofBuildings).Biome(), Biome::Island);
    // A number that matches no record takes the same path as a named biome without one.
    EXPECT_EQ(setting.GetInfo(static_cast<Biome>(9)).Biome(), Biome::Island);
}

// The entry is clearCount / 5 modulo 3: 14 / 5 = 2 gives Island2, and 15 / 5 = 3 wraps to 0.
// Negative counts need their own rule, because C++ division keeps the sign: -11 / 5 % 3 is -2,
// which is no index.
TEST(BiomeSettingTest, OrderStepsEveryIntervalAndStartsOver) {
    const BiomeSetting setting = TwoBiomes();
    const struct {
        int32_t clearCount;
        Biome biome;
    } cases[] = {
        {0, Biome::RoofBuildings},
        {4, Biome::RoofBuildings},
        {5, Biome::Island},
        {14, Biome::Island2},
        {15, Biome::RoofBuildings},
        // A damaged save: no step back before the first entry.
        {-1, Biome::RoofBuildings},
        {-11, Biome::RoofBuildings},
        {INT32_MIN, Biome::RoofBuildings},
        // 2147483647 / 5 = 429496729, which is 1 modulo 3.
        {INT32_MAX, Biome::Island},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(setting.GetOrderedBiome(c.clearCount), c.biome) << c.clearCount;
    }
}

TEST(UpgradeInfoTest, PricesPerLevel) {
    const IncrementalsSetting setting = ReadSetting<IncrementalsSetting>(json::parse(R"({"info": [
        {"upgradeType": "HorizontalMoveSpeed", "iconSprite": "Icon", "upgradeCosts": [10, 20, 30]}
    ], "horizontalMoveSpeedGainPerLevel": 0.1})"));
    // The only record stands in for an upgrade that has none.
    const UpgradeInfo& info = setting.GetInfo(UpgradeType::DefaultWeight);
    EXPECT_EQ(info.UpgradeType(), UpgradeType::HorizontalMoveSpeed);
    EXPECT_EQ(info.MaxLevel(), 4);

    const struct {
        int32_t level;
        std::optional<int32_t> cost;
        bool max;
    } cases[] = {
        {1, 10, false},
        {3, 30, false},
        {4, std::nullopt, true},
        {5, std::nullopt, true},
        {INT32_MAX, std::nullopt, true},
        {0, std::nullopt, false},
        {INT32_MIN, std::nullopt, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(info.GetNextCost(c.level), c.cost) << c.level;
        EXPECT_EQ(info.IsMaxLevel(c.level), c.max) << c.level;
    }
}

TEST(UpgradeInfoTest, EmptyPriceListMakesLevelOneTheTop) {
    const IncrementalsSetting setting = ReadSetting<IncrementalsSetting>(json::parse(R"({"info": [
        {"upgradeType": "DefaultWeight", "iconSprite": "Icon", "upgradeCosts": []}
    ], "horizontalMoveSpeedGainPerLevel": 0.1})"));
    const UpgradeInfo& info = setting.GetInfo(UpgradeType::DefaultWeight);
    EXPECT_EQ(info.MaxLevel(), 1);
    EXPECT_TRUE(info.IsMaxLevel(1));
    EXPECT_EQ(info.GetNextCost(1), std::nullopt);
    // The speed upgrade falls back to this list, so it has no level above 1 either.
    EXPECT_FLOAT_EQ(setting.SteeringSpeedFactor(5), 1.0f);
}

TEST(UpgradeInfoTest, EachSpeedLevelAboveTheFirstAddsTheGainUpToTheTopLevel) {
    const IncrementalsSetting setting = ReadSetting<IncrementalsSetting>(json::parse(R"({"info": [
        {"upgradeType": "DefaultWeight", "iconSprite": "Icon", "upgradeCosts": [1]},
        {"upgradeType": "HorizontalMoveSpeed", "iconSprite": "Icon", "upgradeCosts": [10, 20, 30, 40]}
    ], "horizontalMoveSpeedGainPerLevel": 0.25})"));
    const struct {
        int32_t level;
        float factor;
    } cases[] = {
        {1, 1.0f},
        {2, 1.25f},
        {5, 2.0f},
        // A level outside the speed prices counts as the nearest end; the weight list plays no part.
        {6, 2.0f},
        {INT32_MAX, 2.0f},
        {0, 1.0f},
        {INT32_MIN, 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(setting.SteeringSpeedFactor(c.level), c.factor) << c.level;
    }
}

// The shipped document serves as both input and expectation, so the test keeps up with changes to
// the skin lists; the costs alone are pinned.
TEST(SkinSettingTest, LooksUpSkinsByTypeRarityAndIndex) {
    json document = SettingsDocument("SkinSetting");
    // Three different costs, so that a mixed-up rarity shows.
    document["unlockCostCommon"] = 11;
    document["unlockCostRare"] = 22;
    document["unlockCostEpic"] = 33;
    const SkinSetting setting = ReadSetting<SkinSetting>(document);

    const struct {
        SkinType type;
        SkinRarity rarity;
        // The document key whose array must match this type and rarity.
        const char* list;
    } lists[] = {
        {SkinType::Char, SkinRarity::Common, "charSkinsCommon"},
        {SkinType::Char, SkinRarity::Rare, "charSkinsRare"},
        {SkinType::Char, SkinRarity::Epic, "charSkinsEpic"},
        {SkinType::Barbell, SkinRarity::Common, "barbellSkinsCommon"},
        {SkinType::Barbell, SkinRarity::Rare, "barbellSkinsRare"},
        {SkinType::Barbell, SkinRarity::Epic, "barbellSkinsEpic"},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.list);
        const json& expected = document[l.list];
        const auto count = static_cast<int32_t>(expected.size());
        // Fatal, because the loop below uses one count to index both lists.
        ASSERT_EQ(setting.GetSkins(l.type, l.rarity).size(), expected.size());
        for (int32_t index = 0; index < count; ++index) {
            const SkinInfo* skin = setting.GetSkin(l.type, l.rarity, index);
            ASSERT_NE(skin, nullptr);
            EXPECT_EQ(skin->ModelTemplate(), expected[index]["modelTemplate"]);
            EXPECT_EQ(skin->SquareImage(), expected[index]["squareImage"]);
            // A record may lack this key. value() supplies a default, where operator[] on a const
            // document requires the key to exist.
            EXPECT_EQ(skin->PlateModelTemplate(), expected[index].value("plateModelTemplate", ""));
        }
        // One past the last index; for a list without skins this is index 0.
        EXPECT_EQ(setting.GetSkin(l.type, l.rarity, count), nullptr);
        EXPECT_EQ(setting.GetSkin(l.type, l.rarity, -1), nullptr);
        EXPECT_EQ(setting.GetSkin(l.type, l.rarity, INT32_MAX), nullptr);
    }

    EXPECT_EQ(setting.GetUnlockCost(SkinRarity::Common), 11);
    EXPECT_EQ(setting.GetUnlockCost(SkinRarity::Rare), 22);
    EXPECT_EQ(setting.GetUnlockCost(SkinRarity::Epic), 33);

    // Values a damaged save could hold.
    const auto badRarity = static_cast<SkinRarity>(3);
    const auto badType = static_cast<SkinType>(-1);
    // A bad rarity or type acts like a list with nothing in it: no skins, a null skin and no cost.
    EXPECT_TRUE(setting.GetSkins(SkinType::Char, badRarity).empty());
    EXPECT_TRUE(setting.GetSkins(badType, SkinRarity::Common).empty());
    EXPECT_EQ(setting.GetSkin(badType, SkinRarity::Common, 0), nullptr);
    EXPECT_EQ(setting.GetUnlockCost(badRarity), std::nullopt);
}

TEST(CountrySettingTest, RandomCountryIsDrawnFromTheWholeList) {
    const CountrySetting setting = ReadSetting<CountrySetting>(json::parse(R"({"countries": [
        {"name": "A", "flagImage": "Flag_A", "playerBotInfo": [{"name": "Ann", "sex": "Woman"}]},
        {"name": "B", "flagImage": "Flag_B", "playerBotInfo": [{"name": "Bob", "sex": "Man"}]},
        {"name": "C", "flagImage": "Flag_C", "playerBotInfo": [{"name": "Cy", "sex": "Man"}]}
    ]})"));
    ASSERT_EQ(setting.Countries().size(), 3u);
    EXPECT_EQ(setting.Countries()[1].PlayerBotInfo().front().Name(), "Bob");
    EXPECT_EQ(setting.Countries()[0].PlayerBotInfo().front().Sex(), SexType::Woman);

    // The fixed seed makes the draws the same on each run.
    engine::Random random(7);
    std::map<std::string, int> draws;
    constexpr int DRAWS = 3000;
    for (int i = 0; i < DRAWS; ++i) {
        const CountryInfo& country = setting.GetRandomInfo(random);
        ++draws[country.Name()];
        // Name and flag share a letter, so this fails if they come from different records.
        EXPECT_EQ(country.FlagImage(), "Flag_" + country.Name());
    }
    // A country that was never drawn has no map entry, and the loop below would not notice it.
    ASSERT_EQ(draws.size(), 3u);
    for (const auto& [name, count] : draws) {
        // An even draw gives about 1000 each with a standard deviation near 26, so the bound of
        // 750 leaves wide room and still catches a lopsided choice.
        EXPECT_GT(count, DRAWS / 4) << name;
    }
}

}  // namespace
}  // namespace game
