/*
 * Checks the sources that turn raw finger and mouse events into per-frame state. Events arrive
 * between samples with y pointing down; sampling converts them to screen pixels with y up and
 * moves each finger or button on to its next phase. A press and release that arrive between two
 * samples are spread over two, so neither is lost. Sampling changes the source, so the number and
 * order of Sample calls matter in every test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/DesktopPointerSource.h"
#include "engine/input/TouchScreenSource.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Vec2 Screen{1080.0f, 1920.0f};

class TouchScreenSourceTest : public ::testing::Test {
protected:
    TouchScreenSourceTest() { source.SetScreenSize(Screen); }

    // Plays one frame and returns its touches. A call whose result is ignored still uses up the
    // Began phase.
    std::vector<Touch> Sample() {
        InputState state;
        source.Sample(state);
        return state.touches;
    }

    TouchScreenSource source;
};

TEST_F(TouchScreenSourceTest, FingerRunsThroughItsPhasesInScreenPixels) {
    // Normalised, origin top-left: a quarter across and a quarter down is (270, 1440) from bottom-left.
    source.FingerDown(7, {0.25f, 0.25f});
    // x is 0.25 * 1080 = 270 and y is (1 - 0.25) * 1920 = 1440.
    EXPECT_THAT(Sample(), ElementsAre(Touch{7, TouchPhase::Began, {270.0f, 1440.0f}, {0.0f, 0.0f}}));

    source.FingerMotion(7, {0.5f, 0.5f});
    // The last pair is the movement since the previous sample: 540 - 270 = 270 and 960 - 1440 =
    // -480.
    EXPECT_THAT(Sample(), ElementsAre(Touch{7, TouchPhase::Moved, {540.0f, 960.0f}, {270.0f, -480.0f}}));

    EXPECT_THAT(Sample(), ElementsAre(Touch{7, TouchPhase::Stationary, {540.0f, 960.0f}, {0.0f, 0.0f}}));

    source.FingerUp(7, {0.5f, 0.75f});
    // The lift brings its own position, so the last touch can carry movement too. It is reported
    // once and then gone.
    EXPECT_THAT(Sample(), ElementsAre(Touch{7, TouchPhase::Ended, {540.0f, 480.0f}, {0.0f, -480.0f}}));
    EXPECT_THAT(Sample(), IsEmpty());
}

TEST_F(TouchScreenSourceTest, TapBetweenTwoFramesStillBeginsBeforeItEnds) {
    source.FingerDown(1, {0.5f, 0.5f});
    source.FingerUp(1, {0.5f, 0.5f});
    // The release is already known but waits for the next sample.
    EXPECT_THAT(Sample(), ElementsAre(::testing::Field(&Touch::phase, TouchPhase::Began)));
    EXPECT_THAT(Sample(), ElementsAre(::testing::Field(&Touch::phase, TouchPhase::Ended)));
    EXPECT_THAT(Sample(), IsEmpty());
}

TEST_F(TouchScreenSourceTest, TouchesKeepTheOrderTheirFingersWentDown) {
    source.FingerDown(5, {0.1f, 0.5f});
    Sample();
    source.FingerDown(2, {0.9f, 0.5f});
    source.FingerMotion(9, {0.3f, 0.3f});  // never went down: ignored
    auto touches = Sample();
    ASSERT_EQ(touches.size(), 2u);
    // Finger 5 stays ahead of finger 2 because it went down first; the ids do not sort the list.
    EXPECT_EQ(touches[0].fingerId, 5);
    EXPECT_EQ(touches[1].fingerId, 2);

    source.FingerUp(5, {0.1f, 0.5f});
    touches = Sample();
    ASSERT_EQ(touches.size(), 2u);
    // A lifted finger keeps its place for the frame it ends in and leaves the list on the next
    // one.
    EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(touches[1].phase, TouchPhase::Stationary);
    EXPECT_THAT(Sample(), ElementsAre(::testing::Field(&Touch::fingerId, 2)));
}

TEST_F(TouchScreenSourceTest, CancelTakesEveryFingerAway) {
    source.FingerDown(1, {0.2f, 0.2f});
    source.FingerDown(2, {0.8f, 0.8f});
    Sample();
    // Both fingers are reported as Canceled for one frame, not as Ended.
    source.CancelAll();
    EXPECT_THAT(Sample(), ElementsAre(::testing::Field(&Touch::phase, TouchPhase::Canceled),
                                      ::testing::Field(&Touch::phase, TouchPhase::Canceled)));
    EXPECT_THAT(Sample(), IsEmpty());
}

class DesktopPointerSourceTest : public ::testing::Test {
protected:
    DesktopPointerSourceTest() { source.SetScreenSize({540.0f, 960.0f}); }

    // Plays one frame, and also checks that the mouse never produces touches.
    MouseState Sample() {
        InputState state;
        source.Sample(state);
        EXPECT_THAT(state.touches, IsEmpty());
        return state.mouse;
    }

    DesktopPointerSource source;
};

TEST_F(DesktopPointerSourceTest, PressMoveReleaseInScreenPixels) {
    source.MouseMotion({100.0f, 60.0f});  // window pixels, y down
    // y is 960 - 60 = 900. The flags are down, held and up, in that order.
    EXPECT_EQ(Sample(), (MouseState{{100.0f, 900.0f}, false, false, false}));
    source.MouseButton(true, {100.0f, 60.0f});
    EXPECT_EQ(Sample(), (MouseState{{100.0f, 900.0f}, true, true, false}));
    source.MouseMotion({200.0f, 160.0f});
    // Down lasts for one sample, while held stays until the release.
    EXPECT_EQ(Sample(), (MouseState{{200.0f, 800.0f}, false, true, false}));
    source.MouseButton(false, {210.0f, 160.0f});
    // The release moves the pointer to its own position, with no motion event needed.
    EXPECT_EQ(Sample(), (MouseState{{210.0f, 800.0f}, false, false, true}));
    EXPECT_EQ(Sample(), (MouseState{{210.0f, 800.0f}, false, false, false}));
}

TEST_F(DesktopPointerSourceTest, ClickWithinOneFrameIsSpreadOverTwo) {
    source.MouseButton(true, {10.0f, 10.0f});
    source.MouseButton(false, {10.0f, 10.0f});
    const MouseState down = Sample();
    EXPECT_TRUE(down.buttonDown && down.buttonHeld && !down.buttonUp);
    const MouseState up = Sample();
    // Held is already off on the frame of the release.
    EXPECT_TRUE(!up.buttonDown && !up.buttonHeld && up.buttonUp);
    EXPECT_FALSE(Sample().buttonUp);
}

TEST_F(DesktopPointerSourceTest, LosingFocusReleasesAHeldButtonWhereThePointerIs) {
    source.MouseButton(true, {40.0f, 60.0f});
    Sample();
    // Losing focus carries no position, so the release uses the last known one: (40, 960 - 60).
    source.FocusLost();
    EXPECT_EQ(Sample(), (MouseState{{40.0f, 900.0f}, false, false, true}));
    source.FocusLost();  // nothing held: no second release
    EXPECT_FALSE(Sample().buttonUp);
}

}  // namespace
}  // namespace engine
