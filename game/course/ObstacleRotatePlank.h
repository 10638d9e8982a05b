// A plank spinning about its own local Y axis: it sweeps across the track and knocks off the plates
// it catches, which fall. The trigger volume turns with the plank, on this behaviour's object.
#pragma once

#include <cstdint>

#include "engine/tween/Tween.h"
#include "game/course/ObstacleKnockOff.h"

namespace game {

class ObstacleRotatePlank final : public ObstacleKnockOff {
public:
    enum class RotateDirection : int32_t { Left = 0, Right = 1 };

    // rotateDuration360: seconds per full turn.
    ObstacleRotatePlank(float rotateDuration360, RotateDirection rotateDirection)
        : _rotateDuration360(rotateDuration360), _rotateDirection(rotateDirection) {}

    // Ends the spin where the plank is.
    void StopRotate();

protected:
    void Awake() override;

private:
    float _rotateDuration360;
    RotateDirection _rotateDirection;
    engine::Tween _rotateTween;
};

}  // namespace game
