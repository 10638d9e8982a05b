/*
 * Starts one endless up-and-down tween in Awake.
 */
#include "game/course/OnBoardingArrow.h"

#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace game {

void OnBoardingArrow::Awake() {
    engine::Transform& transform = GetTransform();
    // The top is fixed here: an arrow placed at Y 2 swings between 2 and 2.5, with Yoyo running
    // every other loop backwards.
    GetRuntime()
        .Tweens()
        .MoveY(transform, transform.Position().y + BobHeight, BobSeconds)
        .SetEase(engine::Ease::InOutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace game
