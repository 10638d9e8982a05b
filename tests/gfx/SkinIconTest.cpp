// The shop's skin pictures, filmed by the game's own stage in a drawn run. Set IRONSTACK_SKIN_ICONS
// to a path to keep a sheet of every icon, one row per skin type, and look at it.
#include <epoxy/gl.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/frame/GameSetting.h"
#include "game/frame/SceneName.h"
#include "game/frame/SkinRarity.h"
#include "game/frame/SkinSetting.h"
#include "game/frame/SkinType.h"
#include "game/scenes/GameHost.h"
#include "game/ui/menus/SkinIconStageBuilder.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/gfx/GfxFixture.h"

namespace engine::gfx::testing {
namespace {

using game::SkinIconSide;
using game::SkinRarity;
using game::SkinType;

struct Icon {
    std::string name;
    SkinType type;
    std::shared_ptr<RenderTexture> texture;
    Image picture;
};

// What the texture holds, rows from the bottom as GL keeps them.
Image PictureOf(uint32_t texture) {
    Image picture(SkinIconSide, SkinIconSide);
    std::vector<uint8_t> bytes(static_cast<size_t>(SkinIconSide) * SkinIconSide * 4);
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    for (int y = 0; y < SkinIconSide; ++y) {
        for (int x = 0; x < SkinIconSide; ++x) {
            const uint8_t* at = &bytes[static_cast<size_t>((SkinIconSide - 1 - y) * SkinIconSide + x) * 4];
            picture.Set(x, y, {at[0], at[1], at[2], at[3]});
        }
    }
    return picture;
}

float CoveredShare(const Image& picture) {
    int covered = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            covered += picture.At(x, y)[3] > 0;
        }
    }
    return static_cast<float>(covered) / static_cast<float>(picture.Width() * picture.Height());
}

// The share of pixels where the two pictures differ clearly in colour or cover.
float DifferingShare(const Image& a, const Image& b) {
    int differing = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            const Image::Pixel p = a.At(x, y);
            const Image::Pixel q = b.At(x, y);
            for (size_t c = 0; c < 4; ++c) {
                if (std::abs(p[c] - q[c]) > 40) {
                    ++differing;
                    break;
                }
            }
        }
    }
    return static_cast<float>(differing) / static_cast<float>(a.Width() * a.Height());
}

bool StageStands(Runtime& runtime) {
    for (const SceneObject* root : runtime.Scenes().KeepAliveScene().RootObjects()) {
        if (root->Name() == "SkinIconStage") {
            return true;
        }
    }
    return false;
}

TEST(SkinIconTest, EverySkinIsFilmedOnceIntoAPictureOfItsOwnThatOutlivesTheReloadsOfMain) {
    GlContext& context = GlContext::Shared();
    if (!context.renderer) {
        GTEST_SKIP() << "no GL context could be made: " << context.problem;
    }
    const engine::testing::TempFolder data;
    game::GameHostOptions options;
    options.dataFolder = data.Path();
    options.drawn = true;
    game::GameHost host(std::move(options));
    Runtime& runtime = host.Runtime();
    const game::SkinSetting* catalogue = game::GameSetting::Instance()->Skin();
    ASSERT_NE(catalogue, nullptr);

    // The first frame, which the player waits for, films no icon: none shows in it.
    const Framebuffer screen(64, 64);
    runtime.Step();
    context.renderer->Render(runtime, RenderSettings::Active(), screen.Target());
    for (const SkinType type : {SkinType::Char, SkinType::Barbell}) {
        for (const SkinRarity rarity : {SkinRarity::Common, SkinRarity::Rare, SkinRarity::Epic}) {
            for (const game::SkinInfo& skin : catalogue->GetSkins(type, rarity)) {
                const Sprite* sprite = runtime.Sprites().Find(skin.SquareImage());
                ASSERT_TRUE(sprite && sprite->texture) << skin.SquareImage();
                EXPECT_EQ(sprite->texture->TimesDrawn(), 0u) << skin.SquareImage();
            }
        }
    }
    // Then drawn after each frame, as a window is, until the stage has gone.
    for (int frame = 0; frame < 10 && StageStands(runtime); ++frame) {
        runtime.Step();
        context.renderer->Render(runtime, RenderSettings::Active(), screen.Target());
    }
    EXPECT_FALSE(StageStands(runtime));
    // A frame more draws no icon again.
    runtime.Step();
    context.renderer->Render(runtime, RenderSettings::Active(), screen.Target());

    std::vector<Icon> icons;
    for (const SkinType type : {SkinType::Char, SkinType::Barbell}) {
        for (const SkinRarity rarity : {SkinRarity::Common, SkinRarity::Rare, SkinRarity::Epic}) {
            for (const game::SkinInfo& skin : catalogue->GetSkins(type, rarity)) {
                const Sprite* sprite = runtime.Sprites().Find(skin.SquareImage());
                ASSERT_TRUE(sprite && sprite->texture) << skin.SquareImage();
                EXPECT_EQ(sprite->texture->TimesDrawn(), 1u) << skin.SquareImage();
                const uint32_t texture = context.renderer->TextureOf(sprite->texture->TextureId());
                ASSERT_NE(texture, 0u) << skin.SquareImage();
                icons.push_back({skin.SquareImage(), type, sprite->texture, PictureOf(texture)});
            }
        }
    }
    ASSERT_EQ(icons.size(), 15u);

    for (const Icon& icon : icons) {
        // The model fills a good part of its picture and stands clear of its edges' corners.
        const float covered = CoveredShare(icon.picture);
        EXPECT_GT(covered, 0.08f) << icon.name;
        EXPECT_LT(covered, 0.7f) << icon.name;
        EXPECT_EQ(icon.picture.At(0, 0)[3], 0) << icon.name;
    }
    for (size_t i = 0; i < icons.size(); ++i) {
        for (size_t j = i + 1; j < icons.size(); ++j) {
            EXPECT_GT(DifferingShare(icons[i].picture, icons[j].picture), 0.01f)
                << icons[i].name << " and " << icons[j].name << " look the same";
        }
    }

    // "Main" is built again for every level; the icons stay as they are, and nothing is added.
    const size_t pictures = runtime.Sprites().Count();
    runtime.Scenes().LoadScene(game::SceneName::MAIN);
    for (int frame = 0; frame < 5; ++frame) {
        runtime.Step();
        context.renderer->Render(runtime, RenderSettings::Active(), screen.Target());
    }
    EXPECT_EQ(runtime.Sprites().Count(), pictures);
    for (const Icon& icon : icons) {
        EXPECT_EQ(runtime.Sprites().Find(icon.name)->texture, icon.texture) << icon.name;
        EXPECT_EQ(icon.texture->TimesDrawn(), 1u) << icon.name;
        EXPECT_NE(context.renderer->TextureOf(icon.texture->TextureId()), 0u) << icon.name;
    }

    if (const char* path = std::getenv("IRONSTACK_SKIN_ICONS")) {
        // On a grey sheet, so that clear pixels show as clear.
        Image sheet(SkinIconSide * 9, SkinIconSide * 2);
        for (int y = 0; y < sheet.Height(); ++y) {
            for (int x = 0; x < sheet.Width(); ++x) {
                sheet.Set(x, y, {90, 96, 110, 255});
            }
        }
        int column[2] = {0, 0};
        for (const Icon& icon : icons) {
            const int row = icon.type == SkinType::Char ? 0 : 1;
            const int left = SkinIconSide * column[row]++;
            for (int y = 0; y < SkinIconSide; ++y) {
                for (int x = 0; x < SkinIconSide; ++x) {
                    const Image::Pixel p = icon.picture.At(x, y);
                    if (p[3] > 0) {
                        sheet.Set(left + x, row * SkinIconSide + y, {p[0], p[1], p[2], 255});
                    }
                }
            }
        }
        std::string error;
        EXPECT_TRUE(sheet.SavePng(path, error)) << error;
    }
}

}  // namespace
}  // namespace engine::gfx::testing
