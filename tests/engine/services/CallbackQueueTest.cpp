/*
 * Pins the frame boundary of CallbackQueue: Post only stores a callable, and BeginFrame runs what
 * was waiting when it began, in posting order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/services/CallbackQueue.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(CallbackQueueTest, DeliversInPostingOrderAndLeavesWhatCallbacksPostForTheNextFrame) {
    CallbackQueue queue;
    std::vector<std::string> calls;
    queue.Post([&] {
        calls.push_back("a");
        // Posted while BeginFrame is running, so it waits for the second BeginFrame; running it in
        // the same pass would let a self-posting callback hold up a frame.
        queue.Post([&] { calls.push_back("posted by a"); });
    });
    queue.Post([&] { calls.push_back("b"); });
    EXPECT_THAT(calls, IsEmpty());

    queue.BeginFrame();
    EXPECT_THAT(calls, ElementsAre("a", "b"));
    queue.BeginFrame();
    EXPECT_THAT(calls, ElementsAre("a", "b", "posted by a"));
    EXPECT_EQ(queue.PendingCount(), 0u);
}

TEST(CallbackQueueTest, ACallbackThatThrowsLosesOnlyItself) {
    CallbackQueue queue;
    std::vector<std::string> calls;
    queue.Post([] { throw std::runtime_error("listener fault"); });
    queue.Post([&] { calls.push_back("after"); });
    EXPECT_THROW(queue.BeginFrame(), std::runtime_error);
    // The throwing callback has already left the queue, so one remains and the next frame starts
    // with it.
    EXPECT_EQ(queue.PendingCount(), 1u);
    queue.BeginFrame();
    EXPECT_THAT(calls, ElementsAre("after"));
}

}  // namespace
}  // namespace engine
