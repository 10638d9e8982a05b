#include "engine/services/CallbackQueue.h"

#include <utility>

namespace engine {

void CallbackQueue::Post(std::function<void()> callback) {
    if (callback) {
        pending_.push_back({frame_, std::move(callback)});
    }
}

void CallbackQueue::BeginFrame() {
    ++frame_;
    // One at a time and off the queue before it runs: a callback that throws loses only itself,
    // and one that posts more cannot make this loop run on.
    while (!pending_.empty() && pending_.front().frame < frame_) {
        std::function<void()> callback = std::move(pending_.front().callback);
        pending_.pop_front();
        callback();
    }
}

}  // namespace engine
