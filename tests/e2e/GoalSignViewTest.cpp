// The GOAL signs as the player sees them on the way in: the real main scene, its camera rig and HUD,
// and a plain straight course up to a goal line.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/ScriptedTouchSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/GameEventType.h"
#include "game/frame/LevelManager.h"
#include "game/frame/TagName.h"
#include "game/ui/play/ViewportBounds.h"
#include "tests/game/device/InputTestSupport.h"
#include "tests/game/flow/TestGame.h"
#include "tests/game/support/GameEventLog.h"

namespace game {
namespace {

constexpr engine::Vec2 Screen{1080.0f, 1920.0f};

const char* const StraightToTheGoal = R"({"objects": [{"name": "Level", "children": [
    {"template": "Ground", "position": [0, -0.5, 0], "fields": {"from": -2, "to": 140, "width": 6}},
    {"template": "GoalLine", "position": [0, 0, 90]}]}]})";

engine::SceneObject* FindNamed(engine::SceneObject& root, const std::string& name) {
    if (root.Name() == name) {
        return &root;
    }
    for (engine::Transform* child : root.GetTransform().Children()) {
        if (engine::SceneObject* found = FindNamed(child->GetSceneObject(), name)) {
            return found;
        }
    }
    return nullptr;
}

TEST(GoalSignViewTest, TheProgressBarNeverCoversAGoalSignOnTheWayIn) {
    testing::ScreenSizeGuard screen{Screen};
    testing::TestGame game;
    game.UseLevels({"StraightToTheGoal"});
    game.WriteLevel("StraightToTheGoal", StraightToTheGoal);
    testing::GameEventLog log;
    GameHostOptions options;
    options.level = "StraightToTheGoal";
    GameHost& host = game.Start(std::move(options));
    auto& script = host.Input().UseSource<engine::ScriptedTouchSource>(engine::PlatformKind::Android);
    ASSERT_TRUE(host.RunUntil([] { return LevelManager::PlayerSpawned(); }, 10.0));
    host.RunFor(2.0);

    engine::Runtime& runtime = host.Runtime();
    engine::SceneObject* hud = runtime.FindWithTag(TagName::PLAYING_WINDOW);
    ASSERT_NE(hud, nullptr);
    engine::SceneObject* bar = FindNamed(*hud, "ProgressBar");
    ASSERT_NE(bar, nullptr);
    std::vector<const engine::RectTransform*> signs;
    for (engine::SceneObject* goal : runtime.FindAllWithTag(TagName::GOAL_LINE)) {
        for (const char* tower : {"LeftTower", "RightTower"}) {
            if (engine::Transform* title = goal->GetTransform().Find(tower)) {
                signs.push_back(title->Find("Title")->GetSceneObject().GetComponent<engine::RectTransform>());
            }
        }
    }
    ASSERT_EQ(signs.size(), 2u);

    script.Press({540.0f, 700.0f}).Hold(2).Release();
    ASSERT_TRUE(host.RunUntil([] { return LevelManager::LevelStarted(); }, 1.0));
    int framesInView = 0;
    while (log.Count(GameEventType::PlayerReachGoal) == 0) {
        ASSERT_LT(runtime.GetTime().time, 60.0) << "the character never reached the goal";
        host.RunFor(1.0 / 60.0);
        const engine::Camera* camera = engine::Camera::Main(runtime);
        ASSERT_NE(camera, nullptr);
        // The HUD's canvas lays out in screen pixels.
        const std::array<engine::Vec3, 4> corners =
            bar->GetComponent<engine::RectTransform>()->WorldCorners();
        const engine::Vec2 low = engine::Vec2{corners[0]} / Screen;
        const engine::Rect barOnScreen{.min = low, .size = engine::Vec2{corners[2]} / Screen - low};
        for (const engine::RectTransform* sign : signs) {
            const std::optional<engine::Rect> seen = ViewportBounds(*sign, *camera, Screen.x / Screen.y);
            if (!seen || seen->min.y > 1.0f || seen->Max().x < 0.0f || seen->min.x > 1.0f) {
                continue;
            }
            ++framesInView;
            ASSERT_FALSE(Overlap(*seen, barOnScreen))
                << "at z " << runtime.FindWithTag(TagName::PLAYER)->GetTransform().Position().z
                << ", sign at y " << seen->min.y << ".." << seen->Max().y << ", bar at y "
                << barOnScreen.min.y << ".." << barOnScreen.Max().y;
        }
    }
    EXPECT_GT(framesInView, 60) << "the signs were in view on the way in";
}

}  // namespace
}  // namespace game
