/*
 * Turns the target part endlessly from Start on; without a target nothing moves.
 */
#include "game/course/RotationGround.h"

#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace game {

void RotationGround::Start() {
    if (_rotateTarget) {
        // Linear easing keeps an even 36 degrees per second, with no slowing where one loop meets
        // the next.
        GetRuntime()
            .Tweens()
            .LocalRotate(*_rotateTarget, {0.0f, 360.0f, 0.0f}, SecondsPerTurn, engine::RotateMode::FullTurn)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
    }
}

}  // namespace game
