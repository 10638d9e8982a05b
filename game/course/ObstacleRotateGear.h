// A toothed gear spinning about its local X axis: the plates that reach into it are knocked off and
// fall. Only `_models` turns; the trigger volume stays still on this behaviour's object, so which
// plates a pass costs depends on where the character runs, never on the angle the gear is at.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/course/ObstacleKnockOff.h"

namespace game {

class ObstacleRotateGear final : public ObstacleKnockOff {
public:
    enum class RotateDirection : int32_t { Left = 0, Right = 1 };

    // rotateDuration360: seconds per full turn; models: the part that turns.
    ObstacleRotateGear(float rotateDuration360, RotateDirection rotateDirection, engine::Transform& models)
        : _rotateDuration360(rotateDuration360), _rotateDirection(rotateDirection), _models(&models) {}

    // Ends the spin where the gear is.
    void StopRotate();

protected:
    void Awake() override;

private:
    float _rotateDuration360;
    RotateDirection _rotateDirection;
    engine::Ref<engine::Transform> _models;
    engine::Tween _rotateTween;
};

}  // namespace game
