/*
 * Checks how coroutine routines owned by a behaviour are started, suspended, resumed and stopped
 * while the runtime steps through frames. The fixture builds one runtime, scene, object and host
 * behaviour. A test starts a routine or a delayed action on a behaviour, advances the runtime by
 * single steps or by seconds, and compares the recorded frame numbers, flags or log lines with the
 * expected ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/routine/Waits.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

struct Host : Behaviour {};

class RoutineTest : public ::testing::Test {
protected:
    // The runtime must stay the first member, because the references below are initialised from it
    // in declaration order.
    Runtime runtime;
    Scene& scene = runtime.Scenes().CreateScene("Test");
    SceneObject& object = scene.CreateObject("host");
    Host& host = object.AddComponent<Host>();
    std::vector<int64_t> frames;

    int64_t Frame() const { return runtime.GetTime().frameCount; }
};

// The coroutine keeps its own copies of these parameters across the wait, but not of what the
// pointers lead to, so the vector and the clock must outlive the routine.
Routine WaitThenRecord(float seconds, std::vector<int64_t>* frames, const Time* time) {
    co_await WaitForSeconds{seconds};
    frames->push_back(time->frameCount);
}

TEST_F(RoutineTest, SecondsOfGameTimeEndOnTheExactFrame) {
    host.StartRoutine(WaitThenRecord(0.5f, &frames, &runtime.GetTime()));
    runtime.RunFor(1.0);
    // A frame lasts 1/60 s, so 0.5 s is 30 frames and the routine must resume in frame 30, not 29
    // or 31.
    EXPECT_THAT(frames, ElementsAre(30));
}

TEST_F(RoutineTest, ZeroDelayRunsInALaterFrameNeverInsideTheCall) {
    bool ran = false;
    host.RunDelayed(0.0f, [&] { ran = true; });
    EXPECT_FALSE(ran);
    const int64_t startFrame = Frame();
    runtime.Step();
    EXPECT_TRUE(ran);
    EXPECT_EQ(Frame(), startFrame + 1);
}

TEST_F(RoutineTest, NextFrameActionStartedDuringAnUpdateWaitsForTheNextFrame) {
    struct StartsInUpdate : Behaviour {
        std::vector<int64_t>* frames = nullptr;
        bool started = false;
        void Update() override {
            // Update runs in both steps, so the flag keeps the second one from queuing another
            // action.
            if (!started) {
                started = true;
                // Queued while frame 1 is updating. If the same frame picked the action up, the
                // entry would be 1 instead of 2.
                RunNextFrame([this] { frames->push_back(GetTime().frameCount); });
            }
        }
    };
    scene.CreateObject("x").AddComponent<StartsInUpdate>().frames = &frames;
    runtime.Step();
    runtime.Step();
    EXPECT_THAT(frames, ElementsAre(2));
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerStopsItsRoutines) {
    bool ranAfterDeactivate = false;
    host.RunDelayed(0.1f, [&] { ranAfterDeactivate = true; });
    // Switching off and on before a frame passes shows that the stop happens at deactivation and
    // that reactivating does not revive the routine. The 0.5 s run below is well past the 0.1 s
    // delay.
    object.SetActive(false);
    object.SetActive(true);
    runtime.RunFor(0.5);
    EXPECT_FALSE(ranAfterDeactivate);

    bool ranAfterDestroy = false;
    host.RunDelayed(0.1f, [&] { ranAfterDestroy = true; });
    runtime.Destroy(object);
    runtime.RunFor(0.5);
    EXPECT_FALSE(ranAfterDestroy);
    EXPECT_EQ(runtime.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, DisablingOnlyTheBehaviourKeepsItsRoutines) {
    bool ran = false;
    host.RunDelayed(0.1f, [&] { ran = true; });
    // The object itself stays active here, and that is what keeps the delayed call going.
    host.SetEnabled(false);
    runtime.RunFor(0.5);
    EXPECT_TRUE(ran);
}

TEST_F(RoutineTest, AStoppedHandleEndsOnlyThatRoutine) {
    bool first = false;
    bool second = false;
    RoutineHandle handle = host.RunDelayed(0.1f, [&] { first = true; });
    host.RunDelayed(0.1f, [&] { second = true; });
    host.StopRoutine(handle);
    runtime.RunFor(0.5);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_FALSE(runtime.Routines().IsRunning(handle));
}

TEST_F(RoutineTest, ARoutineMayDeactivateItsOwnObject) {
    struct Deactivator {
        static Routine Run(SceneObject* target, bool* after) {
            co_await WaitForNextFrame{};
            target->SetActive(false);
            *after = true;  // the routine finishes its step; it is not resumed again
            // The owner is inactive by now, so this wait must not be resumed. If it were, the next
            // line would reset the flag within the 0.2 s the test runs.
            co_await WaitForNextFrame{};
            *after = false;
        }
    };
    bool after = false;
    host.StartRoutine(Deactivator::Run(&object, &after));
    runtime.RunFor(0.2);
    EXPECT_TRUE(after);
}

Routine Inner(std::vector<std::string>* log) {
    log->push_back("inner start");
    co_await WaitForSeconds{0.1f};
    log->push_back("inner end");
}

Routine Outer(std::vector<std::string>* log) {
    log->push_back("outer start");
    // Inner runs at once up to its own wait, which suspends Outer as well. Outer goes on after
    // Inner has returned.
    co_await Inner(log);
    log->push_back("outer end");
}

TEST_F(RoutineTest, AwaitingARoutineRunsItAsANestedStep) {
    std::vector<std::string> log;
    host.StartRoutine(Outer(&log));
    EXPECT_THAT(log, ElementsAre("outer start", "inner start"));
    runtime.RunFor(0.2);
    EXPECT_THAT(log, ElementsAre("outer start", "inner start", "inner end", "outer end"));
}

Routine UntilFlag(const bool* flag, std::vector<int64_t>* frames, const Time* time) {
    // The condition reads the flag through the pointer at the time it is polled, so the flag must
    // live as long as the wait.
    co_await WaitUntil{[flag] { return *flag; }};
    frames->push_back(time->frameCount);
}

TEST_F(RoutineTest, WaitUntilResumesOnTheFirstFrameTheConditionHolds) {
    bool flag = true;
    host.StartRoutine(UntilFlag(&flag, &frames, &runtime.GetTime()));
    EXPECT_TRUE(frames.empty()) << "a condition that already holds still waits for the next frame";
    runtime.Step();
    EXPECT_THAT(frames, ElementsAre(1));
}

TEST_F(RoutineTest, EndOfFrameResumesAfterTheLateUpdates) {
    struct LateRecorder : Behaviour {
        std::vector<std::string>* log = nullptr;
        void LateUpdate() override { log->push_back("late update"); }
    };
    std::vector<std::string> log;
    scene.CreateObject("late").AddComponent<LateRecorder>().log = &log;
    struct EndOfFrame {
        static Routine Run(std::vector<std::string>* log) {
            co_await WaitForEndOfFrame{};
            log->push_back("end of frame");
        }
    };
    host.StartRoutine(EndOfFrame::Run(&log));
    runtime.Step();
    EXPECT_THAT(log, ElementsAre("late update", "end of frame"));
}

Routine Throws() {
    co_await WaitForNextFrame{};
    throw std::runtime_error("broken routine");
}

TEST_F(RoutineTest, AnExceptionInARoutineReachesTheFrameLoop) {
    host.StartRoutine(Throws());
    EXPECT_THROW(runtime.Step(), std::runtime_error);
    // The routine that threw is dropped rather than left suspended, so the count is back to zero
    // once the exception has left Step.
    EXPECT_EQ(runtime.Routines().RunningCount(), 0u);
}

}  // namespace
}  // namespace engine
