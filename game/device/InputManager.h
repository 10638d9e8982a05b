// The game's one-finger input. Once per frame, before any other behaviour updates, it samples the
// first touch through TouchInfo and keeps the state of the current press: where it began, where
// the finger is, how far and in which direction it has been dragged, and a base point that
// follows the finger on a leash. It announces BeginTouch and EndTouch on the event bus; the
// movements read its properties in their own updates. It lives for the whole process.
//
// Positions are screen pixels with z = 0; angles are degrees from screen up towards screen right,
// in [0, 360).
#pragma once

#include "engine/core/Math.h"
#include "game/device/TouchPhase.h"
#include "game/frame/SingletonBehaviour.h"

namespace game {

class InputManager final : public SingletonBehaviour<InputManager> {
public:
    // Ahead of every other behaviour, so that all updates of a frame read that frame's touch.
    static constexpr int FirstExecutionOrder = -10000;
    // The leash as a share of the screen width.
    static constexpr float DragMaxDistanceScreenShare = 0.15f;

    int ExecutionOrder() const override { return FirstExecutionOrder; }

    game::TouchPhase TouchPhase() const { return _touchPhase; }
    bool IsPressed() const { return _isPressed; }
    bool PressedOnGui() const { return _pressedOnGui; }
    bool PressedExceptGui() const { return _isPressed && !_pressedOnGui; }
    const engine::Vec3& FirstTouchPos() const { return _firstTouchPos; }
    const engine::Vec3& PrevTouchPos() const { return _prevTouchPos; }
    const engine::Vec3& CurrentTouchPos() const { return _currentTouchPos; }
    // A resting finger keeps the delta of its last moved frame until the press ends.
    const engine::Vec3& DeltaPosition() const { return _deltaPosition; }
    float DragDistance() const { return _dragDistance; }
    float DragDisFromPrevPos() const { return _dragDisFromPrevPos; }
    float DragAngle() const { return _dragAngle; }
    const engine::Vec3& InputBasePos() const { return _inputBasePos; }
    float DragMaxDistance() const { return _dragMaxDistance; }
    // Measured before the leash pulls the base along, so they can exceed DragMaxDistance.
    float DragDisFromInputPos() const { return _dragDisFromInputPos; }
    const engine::Vec3& DragDirFromInputPos() const { return _dragDirFromInputPos; }
    const engine::Vec3& DragDirection() const { return _dragDirection; }
    float DragAngleFromInputPos() const { return _dragAngleFromInputPos; }

    // The angle of a screen direction: 0 up, 90 right, 180 down, 270 left; 0 for a zero vector.
    static float GetAngle(const engine::Vec3& direction);
    // Whether the pointer (on a phone, the first touch) is over an interface element that takes
    // it; false when there is no event system.
    bool IsPointerOverUI() const;

protected:
    void Awake() override;
    // The sampling step.
    void Update() override;

private:
    void BeginPress();
    void MovePress();
    void EndPress(game::TouchPhase phase);

    game::TouchPhase _touchPhase = game::TouchPhase::None;
    bool _isPressed = false;
    bool _pressedOnGui = false;
    engine::Vec3 _firstTouchPos{0.0f};
    engine::Vec3 _prevTouchPos{0.0f};
    engine::Vec3 _currentTouchPos{0.0f};
    engine::Vec3 _deltaPosition{0.0f};
    float _dragDistance = 0.0f;
    float _dragDisFromPrevPos = 0.0f;
    float _dragAngle = 0.0f;
    engine::Vec3 _inputBasePos{0.0f};
    float _dragMaxDistance = 0.0f;
    float _dragDisFromInputPos = 0.0f;
    engine::Vec3 _dragDirFromInputPos{0.0f};
    engine::Vec3 _dragDirection{0.0f};
    float _dragAngleFromInputPos = 0.0f;
};

}  // namespace game
