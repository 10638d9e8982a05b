// Service callbacks waiting for delivery. A callback posted during one frame is delivered at the
// start of a later one, so that no caller is ever called back from inside its own request.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

namespace engine {

class CallbackQueue {
public:
    void Post(std::function<void()> callback);

    // Opens the next frame and runs, in posting order, every callback posted before it. Callbacks
    // posted while these run wait for the frame after.
    void BeginFrame();

    std::size_t PendingCount() const { return pending_.size(); }

private:
    struct Pending {
        int64_t frame;
        std::function<void()> callback;
    };

    std::deque<Pending> pending_;
    int64_t frame_ = 0;
};

}  // namespace engine
