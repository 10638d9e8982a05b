#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"

namespace engine {
namespace {

// Frame times are sums of 1/60 steps; a wait of 0.5 s must end on frame 30, not 31.
constexpr double TimeEpsilon = 1e-6;

}  // namespace

RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    if (routine.Done()) {
        return {};
    }
    auto state = std::make_unique<RoutineState>();
    state->root = std::move(routine);
    state->current = state->root.GetHandle();
    state->owner = Ref<Behaviour>(owner);
    state->id = nextId_++;
    state->scheduler = this;
    state->waitFrame = time_.frameCount;
    state->root.GetHandle().promise().state = state.get();

    RoutineState& started = *state;
    routines_.push_back(std::move(state));
    Resume(started);
    return started.stopped ? RoutineHandle{} : RoutineHandle{started.id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& state : routines_) {
        if (state->id == handle.id && !state->stopped) {
            state->stopped = true;
            hasFinished_ = true;
        }
    }
}

void RoutineScheduler::StopAllOwnedBy(const Behaviour& owner) {
    for (auto& state : routines_) {
        if (state->owner.Get() == &owner && !state->stopped) {
            state->stopped = true;
            hasFinished_ = true;
        }
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return handle && std::ranges::any_of(routines_, [&](const auto& state) {
               return state->id == handle.id && !state->stopped;
           });
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(
        std::ranges::count_if(routines_, [](const auto& state) { return !state->stopped; }));
}

void RoutineScheduler::SetWait(RoutineState& state, std::coroutine_handle<> suspended,
                               RoutineState::Wait wait) {
    state.current = suspended;
    state.wait = std::move(wait);
    state.waitFrame = time_.frameCount;
}

bool RoutineScheduler::IsDue(const RoutineState& state) const {
    if (state.stopped || time_.frameCount <= state.waitFrame) {
        return false;
    }
    return std::visit(
        [&](const auto& wait) {
            using W = std::decay_t<decltype(wait)>;
            if constexpr (std::is_same_v<W, RoutineState::Seconds>) {
                return time_.time + TimeEpsilon >= wait.resumeAt;
            } else if constexpr (std::is_same_v<W, RoutineState::Until>) {
                return wait.condition();
            } else if constexpr (std::is_same_v<W, RoutineState::NextFrame>) {
                return true;
            } else {
                return false;  // end-of-frame waits resume in their own pass
            }
        },
        state.wait);
}

void RoutineScheduler::ResumeFramePass() {
    // Routines started during this pass already ran up to their first wait; leave them for the next.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& state = *routines_[i];
        if (!state.owner) {
            state.stopped = true;  // its behaviour is gone
            hasFinished_ = true;
        } else if (IsDue(state)) {
            Resume(state);
        }
    }
    RemoveFinished();
}

void RoutineScheduler::ResumeEndOfFramePass() {
    const size_t count = routines_.size();
    std::vector<RoutineState*> due;
    for (size_t i = 0; i < count; ++i) {
        RoutineState& state = *routines_[i];
        if (!state.stopped && std::holds_alternative<RoutineState::EndOfFrame>(state.wait) &&
            state.waitFrame <= time_.frameCount) {
            due.push_back(&state);
        }
    }
    for (RoutineState* state : due) {
        // A routine waiting for the end of the frame may be stopped by one resumed before it.
        if (!state->stopped) {
            Resume(*state);
        }
    }
    RemoveFinished();
}

void RoutineScheduler::Resume(RoutineState& state) {
    // The wait is consumed; a routine that ends or suspends again sets the next one.
    state.wait = RoutineState::NextFrame{};
    state.current.resume();
    if (!state.root.Done()) {
        return;
    }
    state.stopped = true;
    hasFinished_ = true;
    if (auto exception = state.root.GetHandle().promise().exception) {
        RemoveFinished();
        std::rethrow_exception(exception);
    }
}

void RoutineScheduler::RemoveFinished() {
    if (!hasFinished_) {
        return;
    }
    hasFinished_ = false;
    // Destroying a coroutine frame runs destructors of its locals, which may stop other routines;
    // move the finished ones out first so that the list is not changed while it is walked.
    std::vector<std::unique_ptr<RoutineState>> finished;
    for (auto& state : routines_) {
        if (state->stopped) {
            finished.push_back(std::move(state));
        }
    }
    std::erase(routines_, nullptr);
    finished.clear();
}

}  // namespace engine
