#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/ResourceStore.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/frame/IncrementalsSetting.h"
#include "game/frame/SettingsAssetTypes.h"
#include "game/frame/UpgradeType.h"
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

}  // namespace
}  // namespace game
