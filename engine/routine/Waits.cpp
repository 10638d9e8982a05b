/*
 * Suspends a routine by giving its handle to the scheduler together with what it waits for. Each
 * await_suspend finds the routine's state through the promise and passes SetWait the matching wait
 * kind; the resuming is left to the scheduler.
 */
#include "engine/routine/Waits.h"

#include <cassert>

#include "engine/routine/RoutineScheduler.h"

namespace engine {
namespace {

RoutineState& StateOf(Routine::Handle routine) {
    RoutineState* state = routine.promise().state;
    assert(state && "a routine must be started through a behaviour before it can wait");
    return *state;
}

}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle routine) const {
    RoutineState& state = StateOf(routine);
    // Stored as an absolute time: at Now() 2.0, a wait of 0.5 is recorded as 2.5.
    state.scheduler->SetWait(state, routine, RoutineState::Seconds{state.scheduler->Now() + seconds});
}

void WaitForNextFrame::await_suspend(Routine::Handle routine) const {
    RoutineState& state = StateOf(routine);
    state.scheduler->SetWait(state, routine, RoutineState::NextFrame{});
}

void WaitForEndOfFrame::await_suspend(Routine::Handle routine) const {
    RoutineState& state = StateOf(routine);
    state.scheduler->SetWait(state, routine, RoutineState::EndOfFrame{});
}

void WaitUntil::await_suspend(Routine::Handle routine) const {
    RoutineState& state = StateOf(routine);
    state.scheduler->SetWait(state, routine, RoutineState::Until{condition});
}

}  // namespace engine
