// The hidden gesture in the real main scene: fingers on the home window's settings button, on the
// settings' two command areas and on their close button switch run-time debugging on, and the debug
// button comes up over the home window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/DevelopmentBuild.h"
#include "game/frame/GameManager.h"
#include "game/ui/menus/SettingWindowHandler.h"
#include "tests/game/device/InputTestSupport.h"
#include "tests/game/flow/TestGame.h"

namespace game::testing {
namespace {

class RuntimeDebugGestureTest : public ::testing::Test {
protected:
    ~RuntimeDebugGestureTest() override { DevelopmentBuild::SetOn(wasDevelopment_); }

    engine::SceneObject& Find(const std::string& path) {
        engine::SceneObject* ui = nullptr;
        engine::SceneManager& scenes = game.Host().Runtime().Scenes();
        for (int index = 0; index < scenes.SceneCount() && !ui; ++index) {
            ui = scenes.GetSceneAt(index).FindRoot("UI");
        }
        engine::Transform* found = ui ? &ui->GetTransform() : nullptr;
        for (size_t begin = 0; found && begin <= path.size();) {
            const size_t end = std::min(path.find('/', begin), path.size());
            found = found->Find(std::string_view(path).substr(begin, end - begin));
            begin = end + 1;
        }
        if (!found) {
            ADD_FAILURE() << path;
            return *ui;
        }
        return found->GetSceneObject();
    }
    // A finger down and up on the middle of the part, as the app feeds the event system.
    void Tap(const std::string& path, int times = 1) {
        const auto corners = Find(path).GetComponent<engine::RectTransform>()->WorldCorners();
        const engine::Vec2 point{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
        for (int tap = 0; tap < times; ++tap) {
            engine::EventSystem::Current()->PointerDown(0, point);
            engine::EventSystem::Current()->PointerUp(0, point);
            game.Host().Runtime().Step();
        }
        game.Host().RunFor(0.5);
    }
    bool IsShown(const std::string& window) {
        const auto* group = Find(window).GetComponent<engine::CanvasGroup>();
        return group->Alpha() == 1.0f && group->Interactable();
    }

    // A phone-shaped screen, which the app would set and the test game does not.
    ScreenSizeGuard screen{{540.0f, 960.0f}};
    TestGame game;

private:
    bool wasDevelopment_ = DevelopmentBuild::IsOn();
};

TEST_F(RuntimeDebugGestureTest, ADevelopmentBuildShowsTheDebugButtonOnceTheSettingsCloseAfterTheGesture) {
    DevelopmentBuild::SetOn(true);
    game.UseLevelCount(1);
    game.Start();
    ASSERT_TRUE(game.RunUntilStageLoaded());
    // Past the loading screen's fade.
    game.Host().RunFor(2.0);
    ASSERT_FALSE(IsShown("DebugButtonWindow"));

    Tap("HomeWindow/SafeArea/SettingButton");
    ASSERT_TRUE(IsShown("SettingWindow"));
    Tap("SettingWindow/PopupBase/DebugCommandLeft", SettingWindowHandler::DebugAccessCount);
    Tap("SettingWindow/PopupBase/DebugCommandRight", SettingWindowHandler::DebugAccessCount);
    EXPECT_FALSE(GameManager::IsRuntimeDebugEnabled());
    Tap("SettingWindow/PopupBase/CloseButton");

    EXPECT_FALSE(IsShown("SettingWindow"));
    EXPECT_TRUE(GameManager::IsRuntimeDebugEnabled());
    EXPECT_TRUE(IsShown("DebugButtonWindow"));
    // The level has not started under the fingers.
    EXPECT_TRUE(IsShown("HomeWindow"));
}

}  // namespace
}  // namespace game::testing
