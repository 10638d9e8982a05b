/*
 * Tests that ExecWithDelay and ExecNextFrame run an action once, in a later frame than the call,
 * and drop it when the object stops first. The actions append the current frame number to
 * runFrames, so the vector's size tells how often actions ran and its values tell when. Time moves
 * only through the runtime, by Step for one frame or by RunFor for a span of seconds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Runtime.h"
#include "game/frame/BehaviourExtensions.h"

namespace game {
namespace {

struct Host : engine::Behaviour {};

class BehaviourExtensionsTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
    engine::SceneObject& object = runtime.Scenes().CreateScene("Test").CreateObject("host");
    Host& host = object.AddComponent<Host>();
    std::vector<int64_t> runFrames;

    void Record() { runFrames.push_back(runtime.GetTime().frameCount); }
};

// Starts a zero delay from inside its first update, where the routine pass of the same frame is
// still ahead.
class ZeroDelayFromUpdate : public engine::Behaviour {
public:
    explicit ZeroDelayFromUpdate(std::vector<int64_t>& runFrames) : runFrames_(runFrames) {}
    int64_t calledInFrame = -1;

protected:
    void Update() override {
        // The start value of -1 lets only the first update schedule an action; later updates find
        // a frame number and do nothing.
        if (calledInFrame < 0) {
            calledInFrame = GetTime().frameCount;
            BehaviourExtensions::ExecWithDelay(*this, 0.0f,
                                               [this] { runFrames_.push_back(GetTime().frameCount); });
        }
    }

private:
    std::vector<int64_t>& runFrames_;
};

TEST_F(BehaviourExtensionsTest, ZeroDelayRunsOnceInALaterFrameNeverInsideTheCall) {
    BehaviourExtensions::ExecWithDelay(host, 0.0f, [this] { Record(); });
    EXPECT_TRUE(runFrames.empty());
    auto& fromUpdate = object.AddComponent<ZeroDelayFromUpdate>(runFrames);

    runtime.Step();
    // The single entry is host's action. An action scheduled from an update in this same frame
    // must still be waiting.
    ASSERT_EQ(runFrames.size(), 1u);
    EXPECT_EQ(runFrames[0], 1);
    runtime.Step();
    runtime.Step();

    ASSERT_EQ(runFrames.size(), 2u);
    EXPECT_GT(runFrames[1], fromUpdate.calledInFrame);
}

TEST_F(BehaviourExtensionsTest, DelayAndNextFrameEachRunOnceWhenDue) {
    BehaviourExtensions::ExecWithDelay(host, 0.5f, [this] { Record(); });
    // 0.45 s falls short of the 0.5 s delay; the further 0.1 s brings the total to 0.55 s and
    // passes it.
    runtime.RunFor(0.45);
    EXPECT_TRUE(runFrames.empty());
    runtime.RunFor(0.1);
    EXPECT_EQ(runFrames.size(), 1u);

    BehaviourExtensions::ExecNextFrame(host, [this] { Record(); });
    const int64_t calledIn = runtime.GetTime().frameCount;
    runtime.Step();
    runtime.RunFor(1.0);
    ASSERT_EQ(runFrames.size(), 2u);
    EXPECT_EQ(runFrames[1], calledIn + 1);
}

TEST_F(BehaviourExtensionsTest, ActionsAreDroppedWhenTheObjectStopsFirst) {
    BehaviourExtensions::ExecWithDelay(host, 0.0f, [this] { Record(); });
    BehaviourExtensions::ExecNextFrame(host, [this] { Record(); });
    // Reactivating at once, before any frame runs, must not revive the two actions that were
    // pending at deactivation.
    object.SetActive(false);
    object.SetActive(true);
    runtime.RunFor(0.5);
    EXPECT_TRUE(runFrames.empty());

    BehaviourExtensions::ExecWithDelay(host, 0.1f, [this] { Record(); });
    runtime.Destroy(object);
    runtime.RunFor(0.5);
    EXPECT_TRUE(runFrames.empty());
}

}  // namespace
}  // namespace game
