// A wall that rises and sinks in an endless loop between two marker heights: while it is low it
// knocks off the plates that reach into it, which fall; while it is high the character passes
// under it with its bar intact. This behaviour sits on the moving part, `_lift`, together with
// its trigger volume; the markers must not move with it.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "game/course/ObstacleKnockOff.h"

namespace game {

class ObstacleWallLift final : public ObstacleKnockOff {
public:
    enum class LiftPosition : int32_t { Up = 0, Down = 1 };

    // moveDuration: seconds of one move; moveInterval: seconds of rest after each move;
    // wallDefaultPos: the marker the wall starts at and comes back to.
    ObstacleWallLift(float moveDuration, float moveInterval, LiftPosition wallDefaultPos,
                     engine::Transform& lift, engine::Transform& liftPosUp, engine::Transform& liftPosDown)
        : _moveDuration(moveDuration),
          _moveInterval(moveInterval),
          _wallDefaultPos(wallDefaultPos),
          _lift(&lift),
          _liftPosUp(&liftPosUp),
          _liftPosDown(&liftPosDown) {}

protected:
    void Awake() override;

private:
    float _moveDuration;
    float _moveInterval;
    LiftPosition _wallDefaultPos;
    engine::Ref<engine::Transform> _lift;
    engine::Ref<engine::Transform> _liftPosUp;
    engine::Ref<engine::Transform> _liftPosDown;
};

}  // namespace game
