#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/ResourceStore.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/frame/CountrySetting.h"
#include "game/frame/IncrementalsSetting.h"
#include "game/frame/SettingsAssetTypes.h"
#include "game/frame/UpgradeType.h"
#include "game/kit/FlagSprites.h"
#include "game/kit/InterfaceSprites.h"
#include "game/ui/menus/SettingWindowBuilder.h"
#include "tests/game/settings/SettingsFiles.h"

namespace game {
namespace {

// The share of the picture that is not clear.
float CoveredShare(const engine::SpritePixels& pixels) {
    int covered = 0;
    for (size_t i = 3; i < pixels.rgba.size(); i += 4) {
        covered += pixels.rgba[i] > 0;
    }
    return static_cast<float>(covered) / static_cast<float>(pixels.width * pixels.height);
}

TEST(InterfaceSpritesTest, EverySpriteTheWindowsAndTheContentNameIsAPainting) {
    std::vector<std::string> names{"SkinLock",     "Gradient_Common", "Gradient_Rare", "Gradient_Epic",
                                   "Icon_Shop",    "Icon_Trophy",     "Icon_Settings", "Radial_Glow",
                                   SwitchSpriteOn, SwitchSpriteOff};
    engine::ResourceStore store(testing::SettingsFolder());
    RegisterSettingsAssetTypes(store);
    const auto incrementals = store.Load<IncrementalsSetting>("IncrementalsSetting");
    ASSERT_TRUE(incrementals);
    for (const UpgradeType type : {UpgradeType::DefaultWeight, UpgradeType::HorizontalMoveSpeed}) {
        names.push_back(incrementals->GetInfo(type).IconSprite());
    }
    const auto countries = store.Load<CountrySetting>("CountrySetting");
    ASSERT_TRUE(countries);
    for (const CountryInfo& country : countries->Countries()) {
        names.push_back(country.FlagImage());
    }

    engine::SpriteRegistry sprites;
    PaintInterfaceSprites(sprites);
    for (const std::string& name : names) {
        const engine::Sprite* sprite = sprites.Find(name);
        ASSERT_TRUE(sprite && sprite->pixels) << name;
        EXPECT_TRUE(sprite->pixels->Valid()) << name;
        // Something is painted.
        EXPECT_GT(CoveredShare(*sprite->pixels), 0.2f) << name;
    }
    EXPECT_EQ(sprites.Count(), names.size());

    // Painting again takes the same places.
    PaintInterfaceSprites(sprites);
    EXPECT_EQ(sprites.Count(), names.size());
}

// The colour at a point given as fractions of the picture's width and height.
engine::Color ColourAt(const engine::SpritePixels& pixels, float x, float y) {
    const int column = static_cast<int>(x * static_cast<float>(pixels.width));
    const int row = static_cast<int>(y * static_cast<float>(pixels.height));
    const size_t at =
        (static_cast<size_t>(row) * static_cast<size_t>(pixels.width) + static_cast<size_t>(column)) * 4;
    return engine::Color::FromBytes(pixels.rgba[at], pixels.rgba[at + 1], pixels.rgba[at + 2],
                                    pixels.rgba[at + 3]);
}

TEST(InterfaceSpritesTest, FlagsShowTheirCountrysColoursTheRightWayRound) {
    struct Probe {
        const char* flag;
        float x;
        float y;
        // Which channel leads there: 'r'ed, 'g'reen, 'b'lue, 'w'hite or blac'k'.
        char colour;
    };
    const std::vector<Probe> probes = {
        {"Flag_FR", 0.15f, 0.5f, 'b'}, {"Flag_FR", 0.5f, 0.5f, 'w'},  {"Flag_FR", 0.85f, 0.5f, 'r'},
        {"Flag_IT", 0.15f, 0.5f, 'g'}, {"Flag_IT", 0.85f, 0.5f, 'r'}, {"Flag_DE", 0.5f, 0.15f, 'k'},
        {"Flag_DE", 0.5f, 0.5f, 'r'},  {"Flag_JP", 0.5f, 0.5f, 'r'},  {"Flag_JP", 0.1f, 0.1f, 'w'},
        {"Flag_IN", 0.1f, 0.85f, 'g'}, {"Flag_US", 0.9f, 0.03f, 'r'}, {"Flag_US", 0.1f, 0.1f, 'b'},
        {"Flag_CA", 0.1f, 0.5f, 'r'},  {"Flag_CA", 0.3f, 0.5f, 'w'},  {"Flag_BR", 0.05f, 0.1f, 'g'},
    };
    engine::SpriteRegistry sprites;
    PaintFlagSprites(sprites);
    for (const Probe& probe : probes) {
        SCOPED_TRACE(std::string(probe.flag) + " at " + std::to_string(probe.x) + "," +
                     std::to_string(probe.y));
        const engine::Sprite* sprite = sprites.Find(probe.flag);
        ASSERT_TRUE(sprite && sprite->pixels);
        const engine::Color c = ColourAt(*sprite->pixels, probe.x, probe.y);
        EXPECT_EQ(c.a, 1.0f) << "a flag covers its whole picture";
        switch (probe.colour) {
            case 'r':
                EXPECT_TRUE(c.r > 0.6f && c.g < 0.3f && c.b < 0.3f) << c.r << " " << c.g << " " << c.b;
                break;
            case 'g':
                EXPECT_TRUE(c.g > 0.4f && c.r < 0.2f && c.b < 0.4f) << c.r << " " << c.g << " " << c.b;
                break;
            case 'b':
                EXPECT_TRUE(c.b > 0.4f && c.r < 0.2f) << c.r << " " << c.g << " " << c.b;
                break;
            case 'w':
                EXPECT_TRUE(c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) << c.r << " " << c.g << " " << c.b;
                break;
            default:
                EXPECT_TRUE(c.r < 0.2f && c.g < 0.2f && c.b < 0.2f) << c.r << " " << c.g << " " << c.b;
                break;
        }
    }
}

}  // namespace
}  // namespace game
