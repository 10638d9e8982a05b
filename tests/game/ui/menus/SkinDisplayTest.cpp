#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/course/BarbellBarSkinSwitcher.h"
#include "game/course/WeightPlate.h"
#include "game/frame/GameEventType.h"
#include "game/frame/GameManager.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/LayerNo.h"
#include "game/frame/SaveDataManager.h"
#include "game/frame/TagName.h"
#include "game/ui/menus/SkinDisplay.h"
#include "game/ui/menus/SkinDisplayTemplate.h"
#include "tests/game/flow/TestGame.h"
#include "tests/game/support/ShownSkinModels.h"
#include "tests/game/support/TestHost.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr uint32_t StageMask = 1u << LayerNo::RENDER_TEXTURE_TARGET;

using testing::Shown;

float Yaw(const engine::Transform& transform) {
    return transform.EulerAngles().y;
}

class SkinDisplayTest : public ::testing::Test {
protected:
    testing::TestHost host;
    engine::Runtime* runtime = nullptr;
    engine::SceneObject* stage = nullptr;
    SkinDisplay* display = nullptr;

    SkinDisplayTest() {
        runtime = &host.Start().Runtime();
        engine::Scene& main = runtime->Scenes().CreateScene("Main");
        engine::Runtime::BuildScope scope(*runtime);
        host.AddManagers(main, {.build = std::nullopt, .events = false});
        stage = &main.CreateObject(SkinDisplayTemplate().Name());
        SkinDisplayTemplate().Build(*stage);
        display = stage->GetComponent<SkinDisplay>();
    }

    SaveData& Save() { return SaveDataManager::Instance()->Data(); }
    engine::Transform& Find(const char* child) { return *stage->GetTransform().Find(child); }
    engine::Transform& Barbell(const char* child) { return *Find("BarbellRoot").Find(child); }
    // The bar's models and each plate's, in the order the stage holds them.
    std::vector<const engine::Transform*> BarbellModels() {
        std::vector<const engine::Transform*> models{&Barbell("Bar")};
        for (const char* side : {"LeftPlates", "RightPlates"}) {
            for (const engine::Transform* plate : Barbell(side).Children()) {
                models.push_back(plate->Find("Models"));
            }
        }
        return models;
    }
    std::vector<std::vector<std::string>> ShownOnBarbell() {
        std::vector<std::vector<std::string>> shown;
        for (const engine::Transform* models : BarbellModels()) {
            shown.push_back(Shown(*models));
        }
        return shown;
    }
    // Every part of the barbell shows exactly these models.
    void ExpectBarbellShows(const std::vector<std::string>& bar, const std::vector<std::string>& plate) {
        const std::vector<std::vector<std::string>> shown = ShownOnBarbell();
        ASSERT_GT(shown.size(), 1u);
        EXPECT_EQ(shown.front(), bar);
        for (size_t i = 1; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i], plate) << "plate " << i;
        }
    }
};

TEST_F(SkinDisplayTest, TheStageIsFilmedOnlyByItsOwnCameraAndLitOnlyByItsOwnLight) {
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(runtime->FindWithTag(TagName::SKIN_DISPLAY), stage);

    const std::shared_ptr<engine::RenderTexture> texture = display->RenderTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 512);
    EXPECT_EQ(texture->Height(), 512);
    EXPECT_EQ(texture->DepthBits(), 24);

    auto* camera = stage->GetComponentInChildren<engine::Camera>(/*includeInactive=*/true);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->TargetTexture(), texture);
    EXPECT_EQ(camera->CullingMask(), StageMask);
    EXPECT_FALSE(camera->Enabled()) << "nothing shows the preview yet";
    display->SetRender(true);
    EXPECT_EQ(engine::Camera::LiveCameras(*runtime), std::vector<engine::Camera*>{camera});
    display->SetRender(false);
    EXPECT_THAT(engine::Camera::LiveCameras(*runtime), IsEmpty());

    auto* light = stage->GetComponentInChildren<engine::Light>();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->GetSceneObject().Layer(), LayerNo::RENDER_TEXTURE_TARGET);
    for (const engine::Renderer* renderer : stage->GetComponentsInChildren<engine::Renderer>(true)) {
        EXPECT_EQ(renderer->GetSceneObject().Layer(), LayerNo::RENDER_TEXTURE_TARGET)
            << renderer->GetSceneObject().Name();
    }
}

TEST_F(SkinDisplayTest, ShowsOneSkinOfATypeByRarityAndIndex) {
    // The barbell wears the saved skin until a window shows another; the figures wait hidden.
    ExpectBarbellShows({"Common/BarbellSkin_Common_0"}, {"Common/PlateSkin_Common_0"});
    const engine::Transform& figures = Find("CharModels");
    EXPECT_THAT(Shown(figures), IsEmpty());

    display->ShowSkin(SkinType::Barbell, SkinRarity::Epic, 0);
    ExpectBarbellShows({"Epic/BarbellSkin_Epic_0"}, {"Epic/PlateSkin_Epic_0"});
    EXPECT_THAT(Shown(figures), IsEmpty()) << "a barbell skin leaves the figures alone";

    // The character by rarity and index, as the barbell.
    display->ShowSkin(SkinType::Char, SkinRarity::Rare, 1);
    EXPECT_THAT(Shown(figures), ElementsAre("Rare/CharacterSkin_Rare_1"));
    display->ShowSkin(SkinType::Char, SkinRarity::Common, 2);
    EXPECT_THAT(Shown(figures), ElementsAre("Common/CharacterSkin_Common_2"));

    // An index beyond the rarity's models shows nothing of that type.
    display->ShowSkin(SkinType::Barbell, SkinRarity::Rare, 99);
    ExpectBarbellShows({}, {});

    display->ShowSkin(SkinType::Barbell, SkinRarity::Common, 1);
    display->HideAllSkins(SkinType::Char);
    EXPECT_THAT(Shown(figures), IsEmpty());
    ExpectBarbellShows({"Common/BarbellSkin_Common_1"}, {"Common/PlateSkin_Common_1"});
    display->HideAllSkins(SkinType::Barbell);
    ExpectBarbellShows({}, {});
    display->ShowSkin(SkinType::Barbell, SkinRarity::Rare, 0);
    ExpectBarbellShows({"Rare/BarbellSkin_Rare_0"}, {"Rare/PlateSkin_Rare_0"});
}

TEST_F(SkinDisplayTest, ThePreviewFollowsTheSkinThePlayerChose) {
    display->ShowSkin(SkinType::Barbell, SkinRarity::Epic, 0);
    Save().CurrentBarbellSkinRarity = SkinRarity::Rare;
    Save().CurrentBarbellSkinIndex = 1;
    InGameEvents::Trigger(GameEventType::BarbellSkinChanged);
    ExpectBarbellShows({"Rare/BarbellSkin_Rare_1"}, {"Rare/PlateSkin_Rare_1"});
}

TEST_F(SkinDisplayTest, ModelsTurnOnceEveryFourSecondsWithoutStackingAndStopWhereTheyBegan) {
    const engine::Transform& barbell = Find("BarbellRoot");
    engine::Transform& figures = Find("CharModels");
    const float barbellStart = Yaw(barbell);

    runtime->RunFor(1.0);
    EXPECT_NEAR(Yaw(barbell), barbellStart + 90.0f, 2.0f) << "the barbell turns from the start";
    EXPECT_NEAR(Yaw(figures), 0.0f, 1e-3f) << "the figures stand still until asked";

    // Asking again while it turns keeps the one turn at its speed.
    display->StartModelRotation(SkinType::Barbell);
    display->SetFocus(SkinType::Barbell, 0.5f);
    runtime->RunFor(1.0);
    EXPECT_NEAR(Yaw(barbell), barbellStart + 180.0f, 2.0f);

    figures.SetEulerAngles({0.0f, 30.0f, 0.0f});
    display->SetFocus(SkinType::Char, 0.5f);
    runtime->RunFor(2.0);
    EXPECT_NEAR(Yaw(figures), 210.0f, 2.0f);

    display->StopModelRotation(SkinType::Char);
    EXPECT_NEAR(Yaw(figures), 30.0f, 1e-3f) << "back to where the turn began";
    display->StopModelRotation(SkinType::Char);
    runtime->RunFor(1.0);
    EXPECT_NEAR(Yaw(figures), 30.0f, 1e-3f) << "a second stop does nothing";

    display->StopModelRotation(SkinType::Barbell);
    EXPECT_NEAR(Yaw(barbell), barbellStart, 1e-3f);
    display->StartModelRotation(SkinType::Barbell);
    runtime->RunFor(1.0);
    EXPECT_NEAR(Yaw(barbell), barbellStart + 90.0f, 2.0f) << "a stopped turn starts afresh";
}

TEST(SkinDisplayInMainTest, TheStageComesWithEveryMainAndTakesItsPictureAlong) {
    testing::TestGame game;
    game.UseLevelCount(2);
    GameHost& host = game.Start();
    ASSERT_TRUE(game.RunUntilStageLoaded());

    engine::SceneObject* stage = host.Runtime().FindWithTag(TagName::SKIN_DISPLAY);
    ASSERT_NE(stage, nullptr);
    const std::weak_ptr<engine::RenderTexture> first = stage->GetComponent<SkinDisplay>()->RenderTexture();
    EXPECT_FALSE(engine::Camera::Main(host.Runtime())->Sees(LayerNo::RENDER_TEXTURE_TARGET));
    EXPECT_NE(engine::Light::ForCamera(host.Runtime(), *engine::Camera::Main(host.Runtime())),
              stage->GetComponentInChildren<engine::Light>());

    GameManager::ReloadMainScene();
    ASSERT_TRUE(game.RunUntilStageLoaded());
    EXPECT_TRUE(first.expired()) << "the old stage's picture went with it";
    stage = host.Runtime().FindWithTag(TagName::SKIN_DISPLAY);
    ASSERT_NE(stage, nullptr);
    EXPECT_NE(stage->GetComponent<SkinDisplay>()->RenderTexture(), nullptr);
}

}  // namespace
}  // namespace game
