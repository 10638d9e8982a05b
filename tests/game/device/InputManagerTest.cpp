#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/device/InputManager.h"
#include "game/frame/InputEventType.h"
#include "tests/game/device/InputTestSupport.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;
using ::testing::ElementsAre;
using testing::TouchEventLog;
using Entry = TouchEventLog::Entry;

class InputManagerTest : public testing::InputManagerFixture {
protected:
    // Covers the values that a finished press must clear. The phase is left to the caller, because
    // the manager can be at rest in None, Ended or Canceled.
    void ExpectAtRest() const {
        EXPECT_FALSE(manager.IsPressed());
        for (const Vec3& vector : {manager.FirstTouchPos(), manager.PrevTouchPos(), manager.CurrentTouchPos(),
                                   manager.DeltaPosition(), manager.InputBasePos(),
                                   manager.DragDirFromInputPos(), manager.DragDirection()}) {
            EXPECT_EQ(vector, Vec3(0.0f));
        }
        for (float value : {manager.DragDistance(), manager.DragDisFromPrevPos(), manager.DragAngle(),
                            manager.DragDisFromInputPos(), manager.DragAngleFromInputPos()}) {
            EXPECT_EQ(value, 0.0f);
        }
    }
};

TEST_F(InputManagerTest, TapBeginsAndEndsOnceWithoutDragging) {
    ExpectAtRest();
    EXPECT_EQ(manager.TouchPhase(), TouchPhase::None);
    script.Press({300.0f, 400.0f}).Release();

    runtime.Step();
    EXPECT_EQ(manager.TouchPhase(), TouchPhase::Began);
    EXPECT_TRUE(manager.IsPressed());
    EXPECT_TRUE(manager.PressedExceptGui());  // no event system: nothing is interface
    EXPECT_EQ(manager.FirstTouchPos(), Vec3(300.0f, 400.0f, 0.0f));
    EXPECT_EQ(manager.CurrentTouchPos(), manager.FirstTouchPos());
    EXPECT_EQ(manager.InputBasePos(), manager.FirstTouchPos());
    EXPECT_EQ(manager.DragDistance(), 0.0f);

    // The release frame already reads as at rest: positions and distances are cleared in the same
    // frame that reports Ended, so a reader that wants the final drag must take it a frame
    // earlier.
    runtime.Step();
    EXPECT_EQ(manager.TouchPhase(), TouchPhase::Ended);
    ExpectAtRest();
    runtime.Step();
    EXPECT_EQ(manager.TouchPhase(), TouchPhase::None);
    ExpectAtRest();

    EXPECT_THAT(events.entries, ElementsAre(Entry{InputEventType::BeginTouch, false},
                                            Entry{InputEventType::EndTouch, false}));
}

struct AngleCase {
    Vec2 drag;
    float angle;
};

class InputManagerAngleTest : public testing::InputManagerFixture,
                              public ::testing::WithParamInterface<AngleCase> {};

TEST_P(InputManagerAngleTest, DragAngleGoesClockwiseFromScreenUp) {
    // The longest drag in the table is the diagonal, about 141 pixels, which stays below the leash
    // of 162. Longer drags would pull the base along, and the two angles would no longer have to
    // share one start point.
    const Vec2 start{540.0f, 960.0f};
    script.Press(start).MoveTo(start + GetParam().drag);
    runtime.Step();
    runtime.Step();
    EXPECT_NEAR(manager.DragAngle(), GetParam().angle, 1e-4f);
    // Within the leash, the base has not moved from where the press began.
    EXPECT_NEAR(manager.DragAngleFromInputPos(), GetParam().angle, 1e-4f);
    EXPECT_EQ(manager.DragDirection(), Vec3(GetParam().drag, 0.0f));
}

INSTANTIATE_TEST_SUITE_P(
    Quadrants, InputManagerAngleTest,
    ::testing::Values(AngleCase{{0.0f, 100.0f}, 0.0f}, AngleCase{{100.0f, 100.0f}, 45.0f},
                      AngleCase{{100.0f, 0.0f}, 90.0f}, AngleCase{{100.0f, -100.0f}, 135.0f},
                      AngleCase{{0.0f, -100.0f}, 180.0f}, AngleCase{{-100.0f, -100.0f}, 225.0f},
                      AngleCase{{-100.0f, 0.0f}, 270.0f}, AngleCase{{-100.0f, 100.0f}, 315.0f}));

TEST(InputManagerGetAngleTest, StaysWithinZeroTo360) {
    EXPECT_EQ(InputManager::GetAngle(Vec3(0.0f)), 0.0f);
    // A hair left of straight up must not round to 360.
    const float nearlyUp = InputManager::GetAngle({-1e-7f, 1.0f, 0.0f});
    EXPECT_GE(nearlyUp, 0.0f);
    EXPECT_LT(nearlyUp, 360.0f);
}

TEST_F(InputManagerTest, LeashTrailsTheFingerAtFifteenPercentOfTheScreenWidth) {
    EXPECT_FLOAT_EQ(manager.DragMaxDistance(), 162.0f);  // 0.15 x 1080
    script.Press({100.0f, 500.0f}).MoveTo({400.0f, 500.0f}).MoveTo({410.0f, 500.0f});
    runtime.Step();
    runtime.Step();
    // The finger is 300 from the base, beyond the leash of 162, so the base is pulled to 400 - 162
    // = 238.
    EXPECT_EQ(manager.InputBasePos(), Vec3(238.0f, 500.0f, 0.0f));
    // Measured before the base was pulled along.
    EXPECT_FLOAT_EQ(manager.DragDisFromInputPos(), 300.0f);
    EXPECT_EQ(manager.DragDirFromInputPos(), Vec3(300.0f, 0.0f, 0.0f));

    runtime.Step();
    // The distance now runs from the pulled base, 410 - 238 = 172, and the base then moves on to
    // 410 - 162 = 248. DragDistance still counts from the first touch, 410 - 100 = 310.
    EXPECT_FLOAT_EQ(manager.DragDisFromInputPos(), 172.0f);
    EXPECT_EQ(manager.InputBasePos(), Vec3(248.0f, 500.0f, 0.0f));
    EXPECT_FLOAT_EQ(manager.DragDistance(), 310.0f);
    EXPECT_FLOAT_EQ(manager.DragDisFromPrevPos(), 10.0f);
    EXPECT_EQ(manager.PrevTouchPos(), Vec3(400.0f, 500.0f, 0.0f));
}

TEST_F(InputManagerTest, RestingFingerKeepsItsLastDeltaUntilThePressEnds) {
    // Frames 1 and 2 press and move, 3 to 5 hold, 6 releases and 7 presses again. The last press
    // lands elsewhere, so a previous position left over from the first press would show up as a
    // false delta.
    script.Press({500.0f, 500.0f}).MoveTo({530.0f, 490.0f}).Hold(3).Release().Press({200.0f, 200.0f});
    runtime.Step();
    EXPECT_EQ(manager.DeltaPosition(), Vec3(0.0f));
    runtime.Step();
    for (int frame = 0; frame < 3; ++frame) {
        runtime.Step();
        EXPECT_EQ(manager.TouchPhase(), TouchPhase::Stationary);
        EXPECT_EQ(manager.DeltaPosition(), Vec3(30.0f, -10.0f, 0.0f));
        EXPECT_EQ(manager.CurrentTouchPos(), Vec3(530.0f, 490.0f, 0.0f));
    }
    runtime.Step();
    ExpectAtRest();
    runtime.Step();  // a new press starts from nothing
    EXPECT_EQ(manager.TouchPhase(), TouchPhase::Began);
    EXPECT_EQ(manager.DeltaPosition(), Vec3(0.0f));
    EXPECT_EQ(manager.PrevTouchPos(), Vec3(0.0f));
}

TEST_F(InputManagerTest, CancelledTouchEndsThePressWithoutEndTouch) {
    script.Press({500.0f, 500.0f}).MoveTo({900.0f, 700.0f}).Cancel();
    runtime.RunFor(3.0 / 60.0);
    EXPECT_EQ(manager.TouchPhase(), TouchPhase::Canceled);
    ExpectAtRest();
    // The leash length comes from the screen and not from the press, so clearing the press must
    // leave it intact.
    EXPECT_FLOAT_EQ(manager.DragMaxDistance(), 162.0f);
    EXPECT_THAT(events.entries, ElementsAre(Entry{InputEventType::BeginTouch, false}));
}

TEST_F(InputManagerTest, SecondFingerIsIgnoredWhileTheFirstIsDown) {
    // The script fills four frames, and the second finger goes down, moves and lifts within them.
    // The first finger never moves or lifts, so the manager must stay with it, and the other
    // finger's release must not announce EndTouch.
    script.Press({100.0f, 100.0f}).Press({800.0f, 800.0f}, 1).MoveTo({600.0f, 900.0f}, 1, 1).Release(1);
    runtime.RunFor(4.0 / 60.0);
    EXPECT_EQ(manager.TouchPhase(), TouchPhase::Stationary);
    EXPECT_EQ(manager.CurrentTouchPos(), Vec3(100.0f, 100.0f, 0.0f));
    EXPECT_EQ(manager.DragDistance(), 0.0f);
    EXPECT_THAT(events.entries, ElementsAre(Entry{InputEventType::BeginTouch, false}));
}

// An event system and a button-sized panel in the lower-left corner of the screen.
class InputManagerOverInterfaceTest : public InputManagerTest {
protected:
    InputManagerOverInterfaceTest() {
        scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        engine::SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        engine::SceneObject& button = canvas.CreateChild("Button");
        auto& rect = button.AddComponent<engine::RectTransform>();
        // With anchors and pivot at the lower-left corner, the panel spans 0 to 400 across and 0
        // to 200 up. The point (100, 100) is therefore inside it and (700, 900) outside.
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetSizeDelta({400.0f, 200.0f});
        button.AddComponent<engine::Image>();
    }
};

TEST_F(InputManagerOverInterfaceTest, PressBegunOnTheInterfaceNeverSteers) {
    // Where the press begins decides for its whole length. The first press starts on the panel and
    // leaves it; the second starts at the very point the first one was dragged to, yet counts as
    // outside the interface.
    script.Press({100.0f, 100.0f}).MoveTo({700.0f, 900.0f}).Release().Press({700.0f, 900.0f}).Release();
    runtime.Step();
    EXPECT_TRUE(manager.IsPressed());
    EXPECT_TRUE(manager.PressedOnGui());
    EXPECT_FALSE(manager.PressedExceptGui());
    runtime.Step();  // dragged off the panel: still the same press
    EXPECT_EQ(manager.TouchPhase(), TouchPhase::Moved);
    EXPECT_FALSE(manager.PressedExceptGui());
    runtime.Step();
    EXPECT_TRUE(manager.PressedOnGui());  // kept until the next press begins
    runtime.Step();
    EXPECT_FALSE(manager.PressedOnGui());
    EXPECT_TRUE(manager.PressedExceptGui());
    runtime.Step();

    // BeginTouch listeners still see the previous press's value.
    EXPECT_THAT(events.entries,
                ElementsAre(Entry{InputEventType::BeginTouch, false}, Entry{InputEventType::EndTouch, true},
                            Entry{InputEventType::BeginTouch, true}, Entry{InputEventType::EndTouch, false}));
}

// Reads the manager in its own update, with the default execution order.
struct SteeringReader : engine::Behaviour {
    std::vector<TouchPhase> seen;
    // Instance is used without a check, so a manager must exist before the first frame runs.
    void Update() override { seen.push_back(InputManager::Instance()->TouchPhase()); }
};

// Built without the fixture, because the fixture creates its manager before the test body starts
// and the reader could then not come first.
TEST(InputManagerOrderTest, UpdatesOfTheFrameReadThatFramesTouch) {
    engine::Runtime runtime;
    engine::Input input{runtime};
    auto& script = input.UseSource<engine::ScriptedTouchSource>();
    engine::Scene& scene = runtime.Scenes().CreateScene("Main");
    // Made before the manager, so only the execution order can put the manager first.
    auto& reader = scene.CreateObject("reader").AddComponent<SteeringReader>();
    scene.CreateObject("InputManager").AddComponent<InputManager>();
    script.Press({10.0f, 10.0f}).MoveTo({20.0f, 10.0f}).Release();
    runtime.RunFor(3.0 / 60.0);
    // A reader updated before the manager would lag one frame behind and see None, Began, Moved.
    EXPECT_THAT(reader.seen, ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended));
}

// A second manager must leave Instance pointing at the first and stay silent. If it also announced
// the touches, the log would hold more than this one begin and end.
TEST_F(InputManagerTest, CopyBroughtByAReloadNeitherSamplesNorAnnounces) {
    scene.CreateObject("InputManager copy").AddComponent<InputManager>();
    script.Press({10.0f, 10.0f}).Release();
    runtime.RunFor(2.0 / 60.0);
    EXPECT_EQ(InputManager::Instance(), &manager);
    EXPECT_THAT(events.entries, ElementsAre(Entry{InputEventType::BeginTouch, false},
                                            Entry{InputEventType::EndTouch, false}));
}

}  // namespace
}  // namespace game
