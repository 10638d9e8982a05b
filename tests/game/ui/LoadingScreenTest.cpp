// The loading screen on the window shapes the game is drawn on, from 9:16 to a tall phone.
#include <gtest/gtest.h>

#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/FadeManagerTemplate.h"
#include "tests/game/device/InputTestSupport.h"

namespace game::testing {
namespace {

TEST(LoadingScreenTest, TheHaloStaysRoundAndKeepsItsShareOfTheScreensHeightOnEveryShape) {
    for (const engine::Vec2 screen :
         {engine::Vec2{1080.0f, 1920.0f}, engine::Vec2{540.0f, 1170.0f}, engine::Vec2{720.0f, 1600.0f}}) {
        SCOPED_TRACE(::testing::PrintToString(screen.x) + "x" + ::testing::PrintToString(screen.y));
        ScreenSizeGuard guard(screen);
        engine::Runtime runtime;
        engine::SceneObject& root = runtime.Scenes().CreateScene("Launch").CreateObject("FadeManager");
        {
            engine::Runtime::BuildScope scope(runtime);
            FadeManagerTemplate().Build(root);
        }
        runtime.Step();
        const engine::Transform* background = root.GetTransform().Find("LoadingBackground");
        ASSERT_NE(background, nullptr);
        const engine::Transform* halo = background->Find("Halo");
        ASSERT_NE(halo, nullptr);
        ASSERT_GT(halo->ChildCount(), 0);
        // The outer ring: 1300 units across on the 1920 units of a 9:16 screen.
        const auto corners =
            halo->GetChild(0).GetSceneObject().GetComponent<engine::RectTransform>()->WorldCorners();
        const engine::Vec2 size{corners[2].x - corners[0].x, corners[2].y - corners[0].y};
        EXPECT_NEAR(size.x, size.y, 0.5f);
        EXPECT_NEAR(size.y / screen.y, 1300.0f / 1920.0f, 1.0e-3f);
    }
}

}  // namespace
}  // namespace game::testing
