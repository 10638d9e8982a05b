/*
 * Checks how input is sampled from its current source and handed to behaviours. A source is fed by
 * events or by a script; each runtime step takes one sample from it, and everything that runs in
 * that frame reads the same result. The tests cover this timing, switching sources, conversion to
 * screen pixels and the pointer position, then run the scripted source on its own, without a
 * runtime, by calling its sampling directly once per frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedTouchSource.h"
#include "engine/input/TouchScreenSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Writes down what the input reports while behaviours run.
struct InputReader : Behaviour {
    std::vector<TouchPhase> updatePhases;
    std::vector<TouchPhase> fixedPhases;

    // Canceled stands for no touch here, since the script of the test that uses it does not
    // cancel. An Input must exist when this runs, as the current one is dereferenced unchecked.
    static TouchPhase FirstPhase() {
        const Input& input = *Input::Current();
        return input.TouchCount() > 0 ? input.GetTouch(0).phase : TouchPhase::Canceled;
    }
    void FixedUpdate() override { fixedPhases.push_back(FirstPhase()); }
    void Update() override { updatePhases.push_back(FirstPhase()); }
};

class InputTest : public ::testing::Test {
protected:
    Runtime runtime;
    // Declared after the runtime it is built on, so it is also destroyed first.
    Input input{runtime};
};

TEST_F(InputTest, SamplesOncePerFrameBeforeAnyBehaviourRuns) {
    auto& reader = runtime.Scenes().CreateScene("Test").CreateObject("reader").AddComponent<InputReader>();
    auto& script = input.UseSource<ScriptedTouchSource>();
    script.Press({10.0f, 10.0f}).Hold(1).Release();

    runtime.Step();  // 1/60 s: no fixed step yet
    runtime.Step();  // passes the first fixed step
    // The fixed step falls in the second frame and sees that frame's sample, the hold, just as
    // Update does.
    EXPECT_THAT(reader.fixedPhases, ElementsAre(TouchPhase::Stationary));
    runtime.Step();
    EXPECT_EQ(script.PendingFrames(), 0);
    EXPECT_THAT(reader.updatePhases,
                ElementsAre(TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Ended));
}

TEST_F(InputTest, SourceSwitchTellsPlatformAndStartsFromNothing) {
    EXPECT_EQ(input.Platform(), PlatformKind::Desktop);
    const uint64_t desktopGeneration = input.SourceGeneration();

    auto& phone = input.UseSource<TouchScreenSource>(PlatformKind::IOS);
    EXPECT_EQ(input.Platform(), PlatformKind::IOS);
    // The generation lets a reader notice that the source was replaced.
    EXPECT_NE(input.SourceGeneration(), desktopGeneration);
    phone.FingerDown(1, {0.5f, 0.25f});
    runtime.Step();
    ASSERT_EQ(input.TouchCount(), 1);
    // Finger positions are normalised with y down, while touches have y up: 0.25 from the top
    // becomes 0.75 of the height.
    EXPECT_EQ(input.GetTouch(0).position, Canvas::ScreenSize() * Vec2(0.5f, 0.75f));

    // Taking the source away returns the platform to Desktop and drops the finger that was still
    // down.
    input.SetSource(nullptr);
    EXPECT_EQ(input.Platform(), PlatformKind::Desktop);
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputTest, ConvertsWithTheScreenOfTheFrameItSamples) {
    const Vec2 before = Canvas::ScreenSize();
    auto& phone = input.UseSource<TouchScreenSource>();
    phone.FingerDown(1, {0.5f, 0.5f});
    Canvas::SetScreenSize({540.0f, 960.0f});  // the window changed after the event came in
    runtime.Step();
    // The screen size is static and shared with other tests, so it is put back before a failing
    // ASSERT could leave the test.
    Canvas::SetScreenSize(before);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).position, Vec2(270.0f, 480.0f));
}

TEST_F(InputTest, PointerFollowsTheFirstTouchAndStaysWhereItLifted) {
    auto& script = input.UseSource<ScriptedTouchSource>(PlatformKind::Android);
    // Each call plays as one frame: finger 0 down, finger 1 down, finger 0 moves, finger 0 up,
    // finger 1 up. The sixth step finds no touches left.
    script.Press({100.0f, 200.0f}).Press({500.0f, 500.0f}, 1).MoveTo({120.0f, 220.0f}).Release().Release(1);
    runtime.Step();
    EXPECT_EQ(input.PointerPosition(), Vec2(100.0f, 200.0f));
    runtime.Step();
    runtime.Step();
    EXPECT_EQ(input.PointerPosition(), Vec2(120.0f, 220.0f));
    runtime.Step();  // the first finger ends; the second is still down
    runtime.Step();
    runtime.Step();
    EXPECT_EQ(input.TouchCount(), 0);
    // Once the first finger had ended, the pointer passed to the second and stayed at its last
    // place.
    EXPECT_EQ(input.PointerPosition(), Vec2(500.0f, 500.0f));
}

struct ScriptCase {
    PlatformKind platform;
    // Per frame: the first touch's phase (touch screen) or down/held/up (desktop), and the position.
    std::vector<const char*> expected;
};

class ScriptedTouchSourceTest : public ::testing::TestWithParam<ScriptCase> {};

// Turns one sample into a word, so touch and mouse platforms can be checked by the same test body.
const char* Describe(const InputState& state, PlatformKind platform) {
    if (IsTouchScreen(platform)) {
        if (state.touches.empty()) {
            return "none";
        }
        // Indexed by the value of the phase, so the order must match the TouchPhase enumeration.
        static const char* const names[] = {"began", "moved", "stationary", "ended", "canceled"};
        return names[static_cast<int>(state.touches.front().phase)];
    }
    const MouseState& mouse = state.mouse;
    // Down and up are tested before held because the button may also count as held on the frame it
    // goes down.
    return mouse.buttonDown ? "began" : mouse.buttonUp ? "ended" : mouse.buttonHeld ? "held" : "none";
}

TEST_P(ScriptedTouchSourceTest, PlaysOneFramePerSample) {
    ScriptedTouchSource script(GetParam().platform);
    // The frames add up to 1 + 2 + 1 + 1 + 1 + 1 + 1 = 8. The second hold comes with no finger
    // down and plays as an empty frame.
    script.Press({0.0f, 0.0f})
        .MoveTo({100.0f, 40.0f}, 2)
        .Hold(1)
        .Release()
        .Hold(1)
        .Press({5.0f, 5.0f})
        .Cancel();
    EXPECT_EQ(script.PendingFrames(), 8);

    std::vector<const char*> seen;
    std::vector<Vec2> positions;
    for (int frame = 0; frame < 8; ++frame) {
        // A fresh state for each frame keeps the last sample from showing through.
        InputState state;
        script.Sample(state);
        seen.push_back(Describe(state, script.Platform()));
        positions.push_back(state.touches.empty() ? state.mouse.position : state.touches.front().position);
    }
    EXPECT_EQ(script.PendingFrames(), 0);
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_STREQ(seen[i], GetParam().expected[i]) << "frame " << i;
    }
    EXPECT_EQ(positions[1], Vec2(50.0f, 20.0f));  // half way on the first of two frames
    EXPECT_EQ(positions[3], Vec2(100.0f, 40.0f));
}

INSTANTIATE_TEST_SUITE_P(BothPlatforms, ScriptedTouchSourceTest,
                         ::testing::Values(ScriptCase{PlatformKind::Android,
                                                      {"began", "moved", "moved", "stationary", "ended",
                                                       "none", "began", "canceled"}},
                                           // The mouse cannot be cancelled: it is released.
                                           ScriptCase{PlatformKind::Desktop,
                                                      {"began", "held", "held", "held", "ended", "none",
                                                       "began", "ended"}}));

TEST(ScriptedTouchSourceDesktopTest, OnlyTheFirstFingerDrivesTheMouse) {
    ScriptedTouchSource script(PlatformKind::Desktop);
    // Finger 1 is pressed and then moved over one frame. Finger 0 is the one that drives the
    // mouse, so both samples leave the state at its default.
    script.Press({1.0f, 1.0f}, 1).MoveTo({9.0f, 9.0f}, 1, 1);
    InputState state;
    script.Sample(state);
    script.Sample(state);
    EXPECT_EQ(state.mouse, MouseState{});
}

}  // namespace
}  // namespace engine
