/*
 * Tests how a Sequence lays tweens, pauses and callbacks on one timeline and plays them. Expected
 * times follow from a fixed step of 1/60 second, so 0.25 seconds is frame 15. Some tests read the
 * animated value at chosen moments; others let callbacks write into the journal and compare its
 * order and frame numbers. Looping, playing backwards, rewinding and early completion all check
 * that each step keeps the start value it took when it was first reached.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class SequenceTest : public TweenFixture {
protected:
    std::vector<std::string> journal;

    // A linear ramp of `value` that notes its start and end in the journal with the frame.
    Tween Noted(const std::string& name, float& value, float seconds) {
        // The name is captured by value because the callbacks run frames later, when the string
        // passed in may be gone.
        return Ramp(value, seconds).OnStart([this, name] { Note(name + " start"); }).OnComplete([this, name] {
            Note(name + " done");
        });
    }
    // The frame number in front lets one comparison check both the order and the moment of each
    // entry.
    void Note(const std::string& what) { journal.push_back(std::to_string(Frame()) + " " + what); }

    struct Sample {
        double seconds;
        float expected;
    };
    // Times are absolute and must ascend, since the sequence is only ever stepped forward.
    void ExpectOverTime(const std::vector<Sample>& samples, const std::function<float()>& read) {
        for (const Sample& sample : samples) {
            StepTo(sample.seconds);
            EXPECT_NEAR(read(), sample.expected, 1e-4f) << "at " << sample.seconds << " s";
        }
    }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksPlayInTimelineOrder) {
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    // A covers 0 to 0.5 and B joins it at 0. The interval moves the end to 0.75, where the
    // callback sits. C is inserted at 0.25 and ends at 0.75, so it does not lengthen the timeline,
    // and D runs from 0.75 to 1.25.
    Sequence sequence = tweens.CreateSequence()
                            .Append(Noted("A", a, 0.5f))
                            .Join(Noted("B", b, 0.25f))
                            .AppendInterval(0.25f)
                            .AppendCallback([this] { Note("callback"); })
                            .Insert(0.25f, Noted("C", c, 0.5f))
                            .Append(Noted("D", d, 0.5f))
                            .OnStart([this] { Note("sequence start"); })
                            .OnComplete([this] { Note("sequence done"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.25f);

    StepTo(2.0);
    // Frame 45 is the critical one: C ends, the callback fires and D starts at the same moment,
    // and they must come in that order.
    EXPECT_THAT(journal, ElementsAre("1 sequence start", "1 A start", "1 B start", "15 B done", "15 C start",
                                     "30 A done", "45 C done", "45 callback", "45 D start", "75 D done",
                                     "75 sequence done"));
    EXPECT_EQ(d, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, RestartingLoopReturnsToTheFirstStartWithoutSnappingToTheLaterOnes) {
    // Up, rest, back down, rest: each move starts where the one before it left the object.
    tweens.CreateSequence()
        .Append(tweens.MoveY(transform, 5.0f, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.25f)
        .Append(tweens.MoveY(transform, 0.0f, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.25f)
        .SetLoops(-1);
    // One round lasts 1.5 seconds. A frame into the second round the object has risen by 10 / 60,
    // or 5/30. Putting back the start of the second move last would show a jump to 5 there.
    ExpectOverTime({{0.25, 2.5f},
                    {0.75, 5.0f},
                    {1.0, 2.5f},
                    {1.5, 0.0f},
                    {1.5 + 1.0 / 60.0, 5.0f / 30.0f},
                    {1.75, 2.5f},
                    {2.25, 5.0f},
                    {2.5, 2.5f}},
                   [this] { return transform.Position().y; });
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwards) {
    Sequence sequence = tweens.CreateSequence()
                            .Append(tweens.MoveX(transform, 1.0f, 0.5f).SetEase(Ease::Linear))
                            .Append(tweens.MoveX(transform, 3.0f, 0.5f).SetEase(Ease::Linear))
                            .SetLoops(2, LoopType::Yoyo);
    // The second round mirrors the first: 1.25 shows the same value as 0.75, and 1.75 the same as
    // 0.25. It ends at the start value, not at 3.
    ExpectOverTime({{0.25, 0.5f}, {0.75, 2.0f}, {1.0, 3.0f}, {1.25, 2.0f}, {1.75, 0.5f}, {2.0, 0.0f}},
                   [this] { return transform.Position().x; });
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, NestedDelaysLoopsAndSequencesTakeTheirPlaceOnTheTimeline) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    Sequence inner = tweens.CreateSequence().Append(Ramp(b, 0.25f)).Append(Ramp(c, 0.25f));
    Sequence outer = tweens.CreateSequence()
                         .Append(Ramp(a, 0.5f).SetDelay(0.25f).SetLoops(2, LoopType::Yoyo))
                         .Append(inner)
                         .SetDelay(0.5f);
    // The first tween takes 0.25 of delay plus two loops of 0.5, and the inner sequence adds 0.5.
    // The outer sequence's own delay is not part of its duration.
    EXPECT_FLOAT_EQ(outer.Duration(), 1.75f);
    // Appended tweens and sequences are driven by the outer one and no longer count as active on
    // their own.
    EXPECT_EQ(tweens.ActiveCount(), 1u);

    // The two delays, 0.5 and 0.25, have just passed, so the ramp is about to leave zero. It peaks
    // at 1.25 and is back at 1.75, where the inner sequence takes over.
    StepTo(0.75);
    EXPECT_EQ(a, 0.0f);
    StepTo(1.25);
    EXPECT_EQ(a, 1.0f);
    StepTo(1.75);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    StepTo(2.0);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 0.0f);
    StepTo(2.25);
    EXPECT_EQ(c, 1.0f);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, CallbacksCrossedInOneLongFrameFireInOrder) {
    tweens.CreateSequence()
        .AppendCallback([this] { Note("a"); })
        .AppendInterval(0.01f)
        .AppendCallback([this] { Note("b"); })
        .AppendInterval(0.01f)
        .AppendCallback([this] { Note("c"); })
        .AppendInterval(0.03f)
        .OnComplete([this] { Note("done"); });
    // A single frame of 0.1 seconds spans the whole 0.05 second timeline, so every callback is due
    // at once and none may be skipped or reordered.
    runtime.Frame(0.1);
    EXPECT_THAT(journal, ElementsAre("1 a", "1 b", "1 c", "1 done"));
}

TEST_F(SequenceTest, RewindRestoresTheFirstStartValuesAndPlayRestartResume) {
    Sequence sequence = tweens.CreateSequence()
                            .Append(tweens.MoveX(transform, 1.0f, 0.5f).SetEase(Ease::Linear))
                            .Append(tweens.MoveX(transform, 3.0f, 0.5f).SetEase(Ease::Linear))
                            .SetAutoKill(false);
    StepTo(0.75);
    EXPECT_FLOAT_EQ(transform.Position().x, 2.0f);

    sequence.Rewind();
    // Back to 0, where the first move began, and not to 1, where the second one did. Rewinding
    // also pauses, so the ten steps that follow change nothing.
    EXPECT_EQ(transform.Position().x, 0.0f);
    EXPECT_FALSE(sequence.IsPlaying());
    Steps(10);
    EXPECT_EQ(transform.Position().x, 0.0f);

    sequence.Play();
    Steps(15);
    EXPECT_FLOAT_EQ(transform.Position().x, 0.5f);

    // Runs past the end. Automatic killing is off, so the finished sequence stays active and can
    // be restarted.
    Steps(60);
    EXPECT_TRUE(sequence.IsComplete());
    EXPECT_TRUE(sequence.IsActive());
    sequence.Restart();
    EXPECT_EQ(transform.Position().x, 0.0f);
    // No Play call is needed after Restart: 45 steps are 0.75 seconds, halfway from 1 to 3.
    Steps(45);
    EXPECT_FLOAT_EQ(transform.Position().x, 2.0f);
}

TEST_F(SequenceTest, KilledWithCompleteBeforePlayingChainsEveryStepToTheEnd) {
    float a = 0.0f;
    Sequence sequence = tweens.CreateSequence()
                            .Append(tweens.MoveX(transform, 1.0f, 0.5f))
                            .Append(tweens.MoveX(transform, 3.0f, 0.5f))
                            .Append(Noted("A", a, 0.5f))
                            .AppendCallback([this] { Note("callback"); })
                            .OnComplete([this] { Note("sequence done"); });
    // No frame has run yet, hence the 0 in every journal entry. Completion has to pass through the
    // steps in order, so that each one starts, ends and reports as it would in normal play.
    sequence.Kill(true);
    EXPECT_EQ(transform.Position().x, 3.0f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_THAT(journal, ElementsAre("0 A start", "0 A done", "0 callback", "0 sequence done"));
    EXPECT_FALSE(sequence.IsActive());
}

}  // namespace
}  // namespace engine::testing
