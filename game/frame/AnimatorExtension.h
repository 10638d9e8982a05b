// One-frame animation triggers: a trigger that the state machine has not consumed by the frame after
// it was set is dropped, instead of firing whenever its transition next becomes possible.
#pragma once

#include <string_view>

#include "engine/render/Animator.h"
#include "engine/scene/Behaviour.h"

namespace game {

class AnimatorExtension {
public:
    AnimatorExtension() = delete;

    // Sets the trigger now and resets it one frame later in a routine of `behaviour`, if the
    // animator still exists then.
    static void SetTriggerOneFrame(engine::Animator& animator, engine::Behaviour& behaviour,
                                   std::string_view name);
    // The same by the parameter's hashed id (engine::Animator::StringToHash).
    static void SetTriggerOneFrame(engine::Animator& animator, engine::Behaviour& behaviour, int id);
};

}  // namespace game
