/*
 * Pins down on which frame a tween starts, moves, loops and completes. Frames last 1/60 s, so
 * times translate directly into frame counts, and many comparisons are exact: a drift in summed
 * frame time would fail them. Within a frame, routines run before the tween pass, and a tween made
 * in Update is already stepped by that frame's pass. Something made or finished during the pass is
 * therefore picked up one frame later.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "TweenFixture.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Behaviour.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

using TweenTimingTest = TweenFixture;

// Frames 59 and 60 are checked separately so that completing one frame early or late fails, as
// does an end value that is only close to the target.
TEST_F(TweenTimingTest, OneSecondOnSteppedFramesIsHalfwayAtThirtyAndCompletesOnFrameSixty) {
    float value = 0.0f;
    std::vector<int64_t> completions;
    Ramp(value).OnComplete([&] { completions.push_back(Frame()); });
    Tween move = tweens.Move(transform, {10.0f, -4.0f, 2.0f}, 1.0f).SetEase(Ease::Linear);

    Steps(30);
    EXPECT_EQ(value, 0.5f);
    EXPECT_EQ(transform.Position(), Vec3(5.0f, -2.0f, 1.0f));

    Steps(29);
    EXPECT_LT(value, 1.0f);
    EXPECT_TRUE(completions.empty());
    EXPECT_TRUE(move.IsPlaying());

    Steps(1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(transform.Position(), Vec3(10.0f, -4.0f, 2.0f));
    EXPECT_THAT(completions, ElementsAre(60));

    Steps(30);
    EXPECT_THAT(completions, ElementsAre(60));
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// The half-second delay ends on frame 30, and the getter is read then, giving 4. The ramp from 4
// to 8 is at 6 half a second later and at 8 on frame 90.
TEST_F(TweenTimingTest, DelayEndsOnItsFrameAndTheStartValueIsReadThen) {
    float value = 0.0f;
    int64_t startFrame = 0;
    tweens.To<float>([&] { return value; }, [&](float v) { value = v; }, 8.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .OnStart([&] { startFrame = Frame(); });

    Steps(10);
    value = 4.0f;  // changed during the delay: the tween must start from here
    StepTo(0.5);
    EXPECT_EQ(startFrame, 30);
    EXPECT_EQ(value, 4.0f);
    StepTo(1.0);
    EXPECT_EQ(value, 6.0f);
    StepTo(1.5);
    EXPECT_EQ(value, 8.0f);
}

TEST_F(TweenTimingTest, MadeInUpdateStepsThatFrameMadeInATweenCallbackStepsTheNext) {
    struct StartsInUpdate : Behaviour {
        TweenManager* tweens = nullptr;
        float value = 0.0f;
        bool made = false;
        void Update() override {
            if (!made) {
                // Update runs again in later frames, and without this flag it would start another
                // tween in each.
                made = true;
                tweens->To<float>([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f)
                    .SetEase(Ease::Linear)
                    .SetTarget(*this);
            }
        }
    };
    auto& starter = object.AddComponent<StartsInUpdate>();
    starter.tweens = &tweens;
    runtime.Step();
    EXPECT_FLOAT_EQ(starter.value, 1.0f / 60.0f);

    float first = 0.0f;
    float second = 0.0f;
    // The second ramp is made during the tween pass of the frame in which the first completes, so
    // it still reads 0 there and moves by 1/60 on the next step.
    Ramp(first, 0.5f).OnComplete([&] { Ramp(second); });
    Steps(30);
    EXPECT_EQ(first, 1.0f);
    EXPECT_EQ(second, 0.0f);
    runtime.Step();
    EXPECT_FLOAT_EQ(second, 1.0f / 60.0f);
}

// Making the tween has no immediate effect, even with no duration: value and callbacks wait for
// the next step, which then runs start, write and completion in that order.
TEST_F(TweenTimingTest, ZeroDurationStillStartsAppliesAndCompletesOnItsFirstStep) {
    float value = 0.0f;
    std::vector<std::string> calls;
    Ramp(value, 0.0f).OnStart([&] { calls.push_back("start"); }).OnComplete([&] {
        calls.push_back("complete");
    });
    EXPECT_TRUE(calls.empty());
    runtime.Step();
    EXPECT_EQ(value, 1.0f);
    EXPECT_THAT(calls, ElementsAre("start", "complete"));
}

// One row of the loop table: the value expected after `seconds`, and whether the tween should
// still be alive then.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    double seconds;
    float expected;
    bool active;
    // Found by GoogleTest through argument-dependent lookup, so a failure shows the row's name
    // instead of its raw bytes.
    friend void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }
};

class TweenLoopTest : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, ReadsTheLoopsValueAtEachTime) {
    const LoopCase& c = GetParam();
    float value = 0.0f;
    int completions = 0;
    Tween tween = Ramp(value).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
    StepTo(c.seconds);
    EXPECT_EQ(value, c.expected);
    EXPECT_EQ(tween.IsActive(), c.active);
    EXPECT_EQ(completions, c.active ? 0 : 1);
}

// A yoyo plays its odd-numbered loops, counted from 0, backwards: at 1.25 s it is a quarter into
// loop 1 and reads 1 - 0.25 = 0.75, and 11.25 s gives the same for loop 11. A finished restart
// loop stays on 1 and does not wrap to 0. Row names become test names, so they may hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoopTest,
    ::testing::Values(LoopCase{"RestartSecondLoop", 3, LoopType::Restart, 1.25, 0.25f, true},
                      LoopCase{"RestartThirdLoop", 3, LoopType::Restart, 2.5, 0.5f, true},
                      LoopCase{"RestartEndsOnEnd", 3, LoopType::Restart, 3.0, 1.0f, false},
                      LoopCase{"YoyoComesBack", 2, LoopType::Yoyo, 1.25, 0.75f, true},
                      LoopCase{"YoyoEvenEndsAtStart", 2, LoopType::Yoyo, 2.0, 0.0f, false},
                      LoopCase{"YoyoOddEndsAtEnd", 3, LoopType::Yoyo, 3.0, 1.0f, false},
                      LoopCase{"ForeverRestart", -1, LoopType::Restart, 10.25, 0.25f, true},
                      LoopCase{"ForeverYoyo", -1, LoopType::Yoyo, 11.25, 0.75f, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A coroutine copies its parameters into its frame, so the handle is taken by value to survive the
// suspension. What the two pointers refer to must outlive the routine.
Routine AwaitTween(Tween tween, std::vector<int64_t>* frames, const Time* time) {
    co_await tween.WaitForCompletion();
    frames->push_back(time->frameCount);
}

TEST_F(TweenTimingTest, RoutinesWaitForCompletionOrKill) {
    struct Host : Behaviour {};
    auto& host = object.AddComponent<Host>();
    float a = 0.0f;
    float b = 0.0f;
    std::vector<int64_t> frames;
    Tween completes = Ramp(a);
    Tween killed = Ramp(b);
    host.StartRoutine(AwaitTween(completes, &frames, &runtime.GetTime()));
    host.StartRoutine(AwaitTween(killed, &frames, &runtime.GetTime()));
    // The kill comes between frames 10 and 11, and the other ramp completes in frame 60.
    Steps(10);
    killed.Kill();
    StepTo(2.0);
    // The routine pass runs before the tween pass, so each resumes in the frame after.
    EXPECT_THAT(frames, ElementsAre(11, 61));
}

}  // namespace
}  // namespace engine::testing
