/*
 * Ends tweens early (through their handles, by target, by destroying what they write to, and from
 * inside callbacks), then checks the value left behind and whether the completion callback ran. A
 * typical test steps to a chosen moment, cuts the tweens off and keeps stepping, so that a late
 * write or a second completion would show. Kill without an argument freezes the value where it is,
 * while Kill(true) jumps to the end value and reports completion. Handles outlive their tweens and
 * then read as inactive.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

using TweenKillTest = TweenFixture;

// The yoyo tween would run 0 to 1, back to 0 and up to 1 again. Kill(true) halfway through the
// first loop must therefore land on 1, where the third loop ends.
TEST_F(TweenKillTest, KillLeavesTheValueKillWithCompleteEndsIt) {
    float kept = 0.0f;
    float ended = 0.0f;
    int completions = 0;
    Tween keep = Ramp(kept).OnComplete([&] { ++completions; });
    Tween end = Ramp(ended).SetLoops(3, LoopType::Yoyo).OnComplete([&] { ++completions; });
    StepTo(0.5);

    keep.Kill();
    end.Kill(true);
    EXPECT_EQ(kept, 0.5f);
    EXPECT_EQ(ended, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(keep.IsActive());
    EXPECT_FALSE(end.IsActive());

    // StepTo counts from the start of the runtime, so this runs 90 more frames, past the point
    // where the killed ramp would have completed.
    StepTo(2.0);
    EXPECT_EQ(kept, 0.5f);
    EXPECT_EQ(completions, 1);
    end.Kill(true);  // a handle to a dead tween is harmless
    EXPECT_EQ(completions, 1);
}

// At 2.25 s the tween is a quarter into its third loop. With no last loop to jump to, completing
// means the end of the loop it is in, here 1.
TEST_F(TweenKillTest, KillingALoopForeverWithCompleteEndsItsCurrentLoop) {
    float value = 0.0f;
    bool completed = false;
    Tween spin = Ramp(value).SetLoops(-1).OnComplete([&] { completed = true; });
    StepTo(2.25);
    spin.Kill(true);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenKillTest, KillTweensOfTakesTheTargetsTweensAndTheSequencesHoldingThem) {
    SceneObject& other = scene.CreateObject("other");
    Tween move = tweens.Move(transform, {4.0f, 0.0f, 0.0f}, 1.0f);
    Sequence sequence = tweens.CreateSequence().Append(tweens.Scale(transform, 2.0f, 1.0f));
    Tween untouched = tweens.Move(other.GetTransform(), {4.0f, 0.0f, 0.0f}, 1.0f);
    StepTo(0.5);

    EXPECT_TRUE(tweens.IsTweening(&transform));
    // The scale lives inside the sequence, so taking it takes the sequence too. The two counted
    // are the move and that sequence.
    EXPECT_EQ(tweens.KillTweensOf(&transform), 2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(tweens.IsTweening(&transform));
    EXPECT_TRUE(untouched.IsPlaying());

    EXPECT_EQ(tweens.KillTweensOf(&other.GetTransform(), true), 1);
    EXPECT_EQ(other.GetTransform().Position(), Vec3(4.0f, 0.0f, 0.0f));
}

TEST_F(TweenKillTest, DestroyedTargetsEndTheirTweensQuietly) {
    struct Gauge : Behaviour {
        float fill = 0.0f;
    };
    SceneObject& doomed = scene.CreateObject("doomed");
    auto& gauge = doomed.AddComponent<Gauge>();
    auto& group = object.AddComponent<CanvasGroup>();
    Gauge* gaugePointer = &gauge;
    std::vector<std::string> calls;
    auto note = [&calls](std::string what) { return [&calls, what] { calls.push_back(what); }; };

    tweens.Move(doomed.GetTransform(), {5.0f, 0.0f, 0.0f}, 1.0f)
        .OnUpdate(note("move"))
        .OnComplete(note("move"));
    // The manager is handed just two lambdas here. SetTarget ties the tween to the gauge, so that
    // nothing is written through gaugePointer once the gauge is gone.
    tweens
        .To<float>([gaugePointer] { return gaugePointer->fill; },
                   [gaugePointer](float v) { gaugePointer->fill = v; }, 1.0f, 1.0f)
        .SetTarget(gauge)
        .OnComplete(note("fill"));
    // At 0.25 s the sequence is still fading the living group, but the scale queued behind the
    // fade loses its target, and that ends the sequence without a completion call.
    tweens.CreateSequence()
        .Append(tweens.Fade(group, 0.0f, 0.5f))
        .Append(tweens.Scale(doomed.GetTransform(), 3.0f, 0.5f))
        .OnComplete(note("sequence"));
    Tween survivor = tweens.Fade(group, 0.0f, 3.0f).SetDelay(0.5f);
    Tween alsoOnGroup = tweens.Fade(group, 0.0f, 3.0f);
    StepTo(0.25);

    runtime.Destroy(doomed);
    runtime.Step();  // the object goes at the end of this frame; the tweens find it gone in the next
    // Drops the notes the move's OnUpdate left while its target was alive.
    calls.clear();
    StepTo(2.0);
    EXPECT_TRUE(calls.empty());
    // The two left are the 3 s fades on the group, due at 3 s and, with the delay, 3.5 s.
    EXPECT_EQ(tweens.ActiveCount(), 2u);
    EXPECT_TRUE(survivor.IsPlaying());

    runtime.Destroy(group);
    runtime.Step();
    runtime.Step();
    EXPECT_FALSE(survivor.IsActive());
    EXPECT_FALSE(alsoOnGroup.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenKillTest, CallbacksMayKillTheirOwnTweenOrOthersAndMakeNewOnes) {
    float a = 0.0f, b = 0.0f, made = 0.0f;
    int updatesOfA = 0;
    Tween tweenA;
    Tween tweenB;
    // The lambda captures both handles by reference because they are assigned only after it has
    // been built.
    tweenA = Ramp(a).OnUpdate([&] {
        if (++updatesOfA == 10) {
            tweenA.Kill();
            tweenB.Kill();  // later in the same pass: it does not step this frame
            Ramp(made);
        }
    });
    tweenB = Ramp(b);

    Steps(10);
    EXPECT_FLOAT_EQ(a, 10.0f / 60.0f);
    EXPECT_FLOAT_EQ(b, 9.0f / 60.0f);
    EXPECT_EQ(made, 0.0f);
    EXPECT_FALSE(tweenA.IsActive());
    EXPECT_FALSE(tweenB.IsActive());

    Steps(10);
    EXPECT_EQ(updatesOfA, 10);
    EXPECT_FLOAT_EQ(a, 10.0f / 60.0f);
    EXPECT_FLOAT_EQ(made, 10.0f / 60.0f);
}

TEST_F(TweenKillTest, CallbacksMayRestartOrCompleteTheirOwnTweenAndEveryOther) {
    float looped = 0.0f, selfCompleted = 0.0f, e = 0.0f, f = 0.0f, g = 0.0f;
    std::vector<int64_t> loopCompletions;
    int completions = 0;
    Tween loop;
    loop = Ramp(looped, 0.25f).OnComplete([&] {
        loopCompletions.push_back(Frame());
        if (loopCompletions.size() < 3) {
            loop.Restart();  // takes effect once this step is over, so the auto-kill does not win
        }
    });
    Tween finishesAtStart;
    finishesAtStart = Ramp(selfCompleted, 0.5f).OnStart([&] { finishesAtStart.Kill(true); }).OnComplete([&] {
        ++completions;
    });
    Ramp(e).OnComplete([&] { ++completions; });
    Ramp(f).SetLoops(-1).OnComplete([&] { ++completions; });
    // Completes on frame 45 and finishes the rest from inside its own callback. The endless ramp
    // can complete in no other way, and this tween must not be completed a second time by KillAll.
    Ramp(g, 0.75f).OnComplete([&] {
        ++completions;
        tweens.KillAll(true);
    });

    runtime.Step();
    EXPECT_EQ(selfCompleted, 1.0f);
    EXPECT_FALSE(finishesAtStart.IsActive());

    StepTo(1.0);
    EXPECT_THAT(loopCompletions, ElementsAre(15, 30, 45));
    EXPECT_FALSE(loop.IsActive());
    EXPECT_EQ(e, 1.0f);
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(g, 1.0f);
    EXPECT_EQ(completions, 4);  // the self-completed one, then e, f and g once each
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

}  // namespace
}  // namespace engine::testing
