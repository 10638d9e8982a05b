// Code attached to a state of an animator controller. Each animator makes its own instances from
// the controller's factories, so a behaviour may keep per-animator state in its members.
#pragma once

#include "engine/render/AnimatorStateInfo.h"

namespace engine {

class Animator;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    // When the state starts playing: at once for an instant transition, at the start of a blend.
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                              int /*layerIndex*/) {}
    // When the state stops playing: at once for an instant transition, at the end of a blend.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {
    }
};

}  // namespace engine
