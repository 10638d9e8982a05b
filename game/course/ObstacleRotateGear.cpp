/*
 * Starts an endless spin about local X in Awake and keeps the tween so that StopRotate can end it.
 */
#include "game/course/ObstacleRotateGear.h"

namespace game {

void ObstacleRotateGear::Awake() {
    if (_models) {
        const float turn = _rotateDirection == RotateDirection::Right ? 360.0f : -360.0f;
        _rotateTween = SpinForever(*_models, {turn, 0.0f, 0.0f}, _rotateDuration360);
    }
}

void ObstacleRotateGear::StopRotate() {
    _rotateTween.Kill();
    _rotateTween = {};
}

}  // namespace game
