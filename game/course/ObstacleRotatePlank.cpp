/*
 * Spins its own transform about local Y from Awake until StopRotate kills the tween.
 */
#include "game/course/ObstacleRotatePlank.h"

namespace game {

void ObstacleRotatePlank::Awake() {
    // Right adds 360 degrees per turn, Left takes 360 away.
    const float turn = _rotateDirection == RotateDirection::Right ? 360.0f : -360.0f;
    _rotateTween = SpinForever(GetTransform(), {0.0f, turn, 0.0f}, _rotateDuration360);
}

void ObstacleRotatePlank::StopRotate() {
    _rotateTween.Kill();
    _rotateTween = {};
}

}  // namespace game
