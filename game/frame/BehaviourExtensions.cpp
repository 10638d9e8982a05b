/*
 * Forwards to the behaviour's own timed routines, moving the action into them, and returns the
 * handle of the routine that was started.
 */
#include "game/frame/BehaviourExtensions.h"

namespace game {

engine::RoutineHandle BehaviourExtensions::ExecWithDelay(engine::Behaviour& behaviour, float delay,
                                                         std::function<void()> action) {
    return behaviour.RunDelayed(delay, std::move(action));
}

engine::RoutineHandle BehaviourExtensions::ExecNextFrame(engine::Behaviour& behaviour,
                                                         std::function<void()> action) {
    return behaviour.RunNextFrame(std::move(action));
}

}  // namespace game
