// A level shows the flick hint by placing its volume on the course: the hint shows when the
// character runs into it, and not before.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/play/MoveNavigationVerticalFlick.h"
#include "game/ui/play/MoveNavigationVerticalFlickBuilder.h"
#include "tests/game/character/CharacterFixture.h"

namespace game::testing {
namespace {

class FlickHintTriggerTest : public CharacterFixture {};

TEST_F(FlickHintTriggerTest, RunningIntoTheVolumeShowsTheFlickHint) {
    constexpr float TriggerZ = 6.0f;
    Start(nlohmann::json::array(
        {Ground(-5.0f, 60.0f), {{"template", "FlickHintTrigger"}, {"position", {0.0f, 0.0f, TriggerZ}}}}));
    MoveNavigationVerticalFlick* flick = nullptr;
    {
        engine::Runtime::BuildScope scope(*runtime);
        engine::SceneObject& notices = main->CreateObject("NoticeWindow");
        notices.AddComponent<engine::RectTransform>();
        flick = &AddVerticalFlickHint(notices, {.size = engine::Vec2{200.0f}});
    }
    const engine::CanvasGroup& group = *flick->GetComponent<engine::CanvasGroup>();
    Spawn();
    BeginRun();
    ASSERT_LT(Position().z, TriggerZ - 1.0f);
    RunFor(0.1);
    EXPECT_FALSE(flick->IsShown());
    EXPECT_EQ(group.Alpha(), 0.0f);

    ASSERT_TRUE(RunUntil([&] { return flick->IsShown(); }));
    EXPECT_GT(Position().z, TriggerZ - 1.5f);
    EXPECT_EQ(group.Alpha(), 1.0f);
}

}  // namespace
}  // namespace game::testing
