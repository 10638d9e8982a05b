#include "game/frame/AnimatorExtension.h"

#include <string>

#include "game/frame/BehaviourExtensions.h"

namespace game {
namespace {

// Key is the parameter's name (kept, so that the animator's warnings name it) or its id.
template <class Key>
void SetThenResetNextFrame(engine::Animator& animator, engine::Behaviour& behaviour, Key key) {
    animator.SetTrigger(key);
    BehaviourExtensions::ExecNextFrame(behaviour, [target = engine::Ref<engine::Animator>(animator), key] {
        if (engine::Animator* stillThere = target.Get()) {
            stillThere->ResetTrigger(key);
        }
    });
}

}  // namespace

void AnimatorExtension::SetTriggerOneFrame(engine::Animator& animator, engine::Behaviour& behaviour,
                                           std::string_view name) {
    SetThenResetNextFrame(animator, behaviour, std::string(name));
}

void AnimatorExtension::SetTriggerOneFrame(engine::Animator& animator, engine::Behaviour& behaviour, int id) {
    SetThenResetNextFrame(animator, behaviour, id);
}

}  // namespace game
