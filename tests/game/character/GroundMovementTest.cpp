// The ordinary run through a real runtime: the character runs once the level starts, the finger
// steers it within the track on the ground and past it in the air, a press that began on the
// interface or a resting finger never steers, and running off an edge ends in the deadly zone.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/GameEventType.h"
#include "tests/game/character/CharacterFixture.h"

namespace game {
namespace {

using engine::HapticKind;
using engine::Vec2;
using testing::CharacterFixture;

// Pixels of drag per world unit on a 1080-pixel-wide screen: 1080 / hMoveSpeedOnGround (8) and
// 1080 / hMoveSpeedOnFalling (5).
constexpr float GroundPixelsPerUnit = 135.0f;
constexpr float AirPixelsPerUnit = 216.0f;
// The intensity of a medium impact pulse.
constexpr float MediumImpact = 0.6f;

class GroundMovementTest : public CharacterFixture {
protected:
    // Spawned and running on a long flat track.
    void StartRunning(nlohmann::json course = nlohmann::json::array({Ground(-5.0f, 80.0f)})) {
        Start(course);
        Spawn();
        BeginRun();
        runtime->Step();
    }
    // A press in the middle of the screen dragged sideways over a few frames, then held still.
    void Drag(float pixels, Vec2 from = Middle) {
        script->Press(from).MoveTo(from + Vec2{pixels, 0.0f}, 8).Hold(4);
        RunFor(14.0 / 60.0);
    }
};

TEST_F(GroundMovementTest, StandsUntilTheLevelStartsThenRunsStraightAtTheGroundSpeed) {
    Start(nlohmann::json::array({Ground(-5.0f, 80.0f)}));
    Spawn();
    RunFor(0.5);
    EXPECT_NEAR(Position().z, 0.0f, 1e-3f);
    EXPECT_FALSE(core->IsFalling()) << "nothing falls before the level starts";

    BeginRun();
    runtime->Step();
    const engine::Vec3 start = Position();
    RunFor(1.0);
    // Fifty physics steps of 0.02 s at moveThrustOnGround (9).
    EXPECT_NEAR(Position().z - start.z, 9.0f, 1e-3f);
    EXPECT_NEAR(Position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(Position().y, 0.0f, 0.02f) << "the set velocity gathers no fall on the ground";
    EXPECT_FLOAT_EQ(body->Velocity().z, 9.0f);
    EXPECT_FALSE(core->IsFalling());
}

struct DragCase {
    float pixels;
    float expectedX;
    bool exact;
};

class GroundDragTest : public GroundMovementTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(GroundDragTest, SteersByTheShareOfTheScreenWidthAndStopsAtTheTrackEdge) {
    StartRunning();
    Drag(GetParam().pixels);
    if (GetParam().exact) {
        EXPECT_EQ(Position().x, GetParam().expectedX);
    } else {
        EXPECT_NEAR(Position().x, GetParam().expectedX, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Drags, GroundDragTest,
                         ::testing::Values(
                             // would reach 3.4: stops on the edge itself
                             DragCase{3.4f * GroundPixelsPerUnit, 3.0f, true},
                             DragCase{-3.4f * GroundPixelsPerUnit, -3.0f, true},
                             DragCase{1.0f * GroundPixelsPerUnit, 1.0f, false},
                             DragCase{-2.5f * GroundPixelsPerUnit, -2.5f, false}));

TEST_F(GroundMovementTest, RunningOffAnEdgeFallsSteerablyPastTheTrackIntoTheDeadlyZoneAndDies) {
    Start(nlohmann::json::array({Ground(-5.0f, 10.0f)}));
    AddBox("DeadZone", LayerNo::DEAD_ZONE, {0.0f, -9.0f, 20.0f}, {60.0f, 2.0f, 100.0f}, true);
    Spawn();
    BeginRun();
    ASSERT_TRUE(RunUntil([&] { return core->IsFalling(); }, 3.0));
    EXPECT_GT(Position().z, 10.0f);
    EXPECT_EQ(log.Count(GameEventType::PlayerDeath), 0);

    // In the air there is no track edge.
    Drag(3.4f * AirPixelsPerUnit);
    EXPECT_NEAR(Position().x, 3.4f, 1e-3f);

    ASSERT_TRUE(RunUntil([&] { return log.Count(GameEventType::PlayerDeath) > 0; }, 3.0));
    EXPECT_LT(Position().y, -7.0f);
    EXPECT_EQ(PulsesOf(HapticKind::Error, 1.0f), 1);

    // The dead are not steered, in the air or anywhere.
    const float x = Position().x;
    Drag(-2.0f * AirPixelsPerUnit);
    EXPECT_EQ(Position().x, x);
    RunFor(0.5);
    EXPECT_EQ(log.Count(GameEventType::PlayerDeath), 1) << "falling on through the zone kills once";
}

TEST_F(GroundMovementTest, DroppingOntoLowerGroundFallsThenLandsWithOneMediumImpactAndRunsOn) {
    StartRunning(nlohmann::json::array({Ground(-5.0f, 10.0f), Ground(10.0f, 80.0f, -2.0f)}));
    ASSERT_TRUE(RunUntil([&] { return core->IsFalling(); }, 3.0));
    EXPECT_EQ(PulsesOf(HapticKind::Impact, MediumImpact), 0);
    ASSERT_TRUE(RunUntil([&] { return !core->IsFalling(); }, 3.0));
    EXPECT_EQ(PulsesOf(HapticKind::Impact, MediumImpact), 1);

    RunFor(0.5);
    EXPECT_NEAR(Position().y, -2.0f, 0.02f);
    const float z = Position().z;
    RunFor(0.5);
    EXPECT_NEAR(Position().z - z, 4.5f, 1e-3f);
    EXPECT_FALSE(core->IsFalling());
    EXPECT_EQ(PulsesOf(HapticKind::Impact, MediumImpact), 1);
}

TEST_F(GroundMovementTest, ARestingFingerDoesNotSteerWithTheDeltaOfItsLastMove) {
    StartRunning();
    script->Press(Middle).MoveTo(Middle + Vec2{GroundPixelsPerUnit, 0.0f}).Hold(30);
    RunFor(3.0 / 60.0);
    EXPECT_NEAR(Position().x, 1.0f, 1e-4f);
    ASSERT_EQ(InputManager::Instance()->TouchPhase(), TouchPhase::Stationary);
    RunFor(0.5);
    EXPECT_NEAR(Position().x, 1.0f, 1e-4f);
}

// A button-sized panel in the lower-left corner of the screen.
class InterfaceDragTest : public GroundMovementTest {
protected:
    void AddButton() {
        engine::SceneObject& canvas = main->CreateObject("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        engine::SceneObject& button = canvas.CreateChild("Button");
        auto& rect = button.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetSizeDelta({400.0f, 200.0f});
        button.AddComponent<engine::Image>();
    }
};

TEST_F(InterfaceDragTest, APressBegunOnAButtonNeverSteersEvenDraggedOverTheCourse) {
    StartRunning();
    AddButton();
    Drag(3.0f * GroundPixelsPerUnit, {100.0f, 100.0f});
    EXPECT_NEAR(Position().x, 0.0f, 1e-5f);
    script->Release();
    runtime->Step();

    // The same drag begun off the interface steers.
    Drag(-1.0f * GroundPixelsPerUnit, {600.0f, 100.0f});
    EXPECT_NEAR(Position().x, -1.0f, 1e-4f);
}

}  // namespace
}  // namespace game
