/*
 * Passes control between nested coroutines and manages the lifetime of their frames. Awaiting
 * links the child to its parent and starts it, the final awaiter follows that link back, and
 * await_resume rethrows what the child threw.
 */
#include "engine/routine/Routine.h"

#include "engine/routine/RoutineScheduler.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    // A nested routine hands control straight back to the routine that awaited it.
    if (auto continuation = finished.promise().continuation) {
        return continuation;
    }
    // A root routine has no parent, so control returns to whoever resumed it.
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        // Emptying the source keeps the frame from being destroyed twice.
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

Routine::Handle Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    // Shares the parent's state, so that waits inside the child suspend the whole chain.
    child.state = parent.promise().state;
    child.continuation = parent;
    return handle_;
}

void Routine::await_resume() const {
    if (handle_ && handle_.promise().exception) {
        std::rethrow_exception(handle_.promise().exception);
    }
}

}  // namespace engine
