/*
 * Builds one endless sequence in Awake that carries the wall between the two marker heights; the
 * knock-off reaction comes from the base class.
 */
#include "game/course/ObstacleWallLift.h"

#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace game {

void ObstacleWallLift::Awake() {
    if (!_lift || !_liftPosUp || !_liftPosDown) {
        return;
    }
    const bool startsDown = _wallDefaultPos == LiftPosition::Down;
    const engine::Transform& home = startsDown ? *_liftPosDown : *_liftPosUp;
    const engine::Transform& away = startsDown ? *_liftPosUp : *_liftPosDown;
    // The tweens change only the height, so X and Z stay those of the home marker.
    _lift->SetPosition(home.Position());

    engine::TweenManager& tweens = GetRuntime().Tweens();
    // Moves of 1 s and rests of 2 s give a cycle of 1 + 2 + 1 + 2 = 6 s, which ends at the home
    // height, so Restart causes no jump.
    tweens.CreateSequence()
        .Append(tweens.MoveY(*_lift, away.Position().y, _moveDuration).SetEase(engine::Ease::Linear))
        .AppendInterval(_moveInterval)
        .Append(tweens.MoveY(*_lift, home.Position().y, _moveDuration).SetEase(engine::Ease::Linear))
        .AppendInterval(_moveInterval)
        .SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace game
