/*
 * Draws a fresh value on each entry; the count is the exclusive bound, so 3 gives 0, 1 or 2.
 */
#include "game/frame/RandomIntBehaviour.h"

#include "engine/render/Animator.h"
#include "engine/scene/Runtime.h"

namespace game {

void RandomIntBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/,
                                      int /*layerIndex*/) {
    animator.SetInteger(_paramName, animator.GetRuntime().GetRandom().Range(0, _animCount));
}

}  // namespace game
