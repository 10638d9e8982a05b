// Delayed and next-frame actions on a behaviour. Each runs as a timed routine of that behaviour, so
// the action is dropped if the behaviour's object is deactivated or destroyed before it is due.
#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"

namespace game {

class BehaviourExtensions {
public:
    BehaviourExtensions() = delete;

    // Runs the action once after `delay` seconds of game time; never inside this call, even for 0.
    static engine::RoutineHandle ExecWithDelay(engine::Behaviour& behaviour, float delay,
                                               std::function<void()> action);
    // Runs the action once in the next frame.
    static engine::RoutineHandle ExecNextFrame(engine::Behaviour& behaviour, std::function<void()> action);
};

}  // namespace game
