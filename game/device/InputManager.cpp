#include "game/device/InputManager.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/device/TouchInfo.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/InputEventType.h"

namespace game {
namespace {

// Shorter directions have no meaningful unit vector.
constexpr float MinDirectionLength = 1e-5f;

engine::Vec3 UnitOrZero(const engine::Vec3& direction) {
    const float length = glm::length(direction);
    return length < MinDirectionLength ? engine::Vec3{0.0f} : direction / length;
}

}  // namespace

// With x as the first argument the angle counts from up towards right: (1, 0) gives 90, and (-1,
// 0) gives -90, which becomes 270.
float InputManager::GetAngle(const engine::Vec3& direction) {
    return engine::Repeat360(glm::degrees(std::atan2(direction.x, direction.y)));
}

bool InputManager::IsPointerOverUI() const {
    const engine::EventSystem* eventSystem = engine::EventSystem::Current();
    const engine::Input* input = engine::Input::Current();
    return eventSystem && input && eventSystem->IsPointerOverInterface(input->PointerPosition());
}

void InputManager::Awake() {
    SingletonBehaviour::Awake();
    if (IsDuplicate()) {
        return;
    }
    // 162 pixels on a screen 1080 wide. The width is read once here, so a later resize does not
    // change the leash.
    _dragMaxDistance = DragMaxDistanceScreenShare * engine::Input::ScreenSize().x;
}

void InputManager::Update() {
    // A copy that a reloaded scene brought along is on its way out; one press, one BeginTouch.
    if (IsDuplicate()) {
        return;
    }
    _touchPhase = TouchInfo::GetPhase();
    switch (_touchPhase) {
        case game::TouchPhase::Began:
            BeginPress();
            break;
        case game::TouchPhase::Moved:
            MovePress();
            break;
        case game::TouchPhase::Stationary:
            break;
        case game::TouchPhase::Ended:
        case game::TouchPhase::Canceled:
        case game::TouchPhase::None:
            EndPress(_touchPhase);
            break;
    }
}

void InputManager::BeginPress() {
    _isPressed = true;
    _firstTouchPos = _inputBasePos = _currentTouchPos = TouchInfo::GetPosition();
    // Listeners of BeginTouch still see the previous press's PressedOnGui.
    InGameEvents::Trigger(InputEventType::BeginTouch);
    _pressedOnGui = IsPointerOverUI();
}

void InputManager::MovePress() {
    // Saved before the current position is overwritten; the other way round, the distance from the
    // previous position would come out as zero.
    _prevTouchPos = _currentTouchPos;
    _currentTouchPos = TouchInfo::GetPosition();
    _deltaPosition = TouchInfo::GetDeltaPosition();

    _dragDistance = glm::distance(_firstTouchPos, _currentTouchPos);
    _dragDisFromInputPos = glm::distance(_inputBasePos, _currentTouchPos);
    _dragDirection = _currentTouchPos - _firstTouchPos;
    _dragDirFromInputPos = _currentTouchPos - _inputBasePos;
    _dragDisFromPrevPos = glm::distance(_currentTouchPos, _prevTouchPos);
    _dragAngle = GetAngle(_dragDirection);
    _dragAngleFromInputPos = GetAngle(_dragDirFromInputPos);

    if (_dragDisFromInputPos > _dragMaxDistance) {
        // Puts the base exactly one leash behind the finger. With a leash of 162, a base at x = 0
        // and the finger at x = 200, the base moves to 38.
        _inputBasePos = _currentTouchPos - UnitOrZero(_dragDirFromInputPos) * _dragMaxDistance;
    }
}

// Also runs on every frame without a touch, so it must stay harmless to repeat. The state is
// cleared before EndTouch goes out: its listeners find zeroed positions and no press, while
// _pressedOnGui still tells about the press that ended.
void InputManager::EndPress(game::TouchPhase phase) {
    _isPressed = false;
    _firstTouchPos = _prevTouchPos = _currentTouchPos = _deltaPosition = engine::Vec3{0.0f};
    _inputBasePos = _dragDirFromInputPos = _dragDirection = engine::Vec3{0.0f};
    _dragDistance = _dragDisFromPrevPos = _dragAngle = 0.0f;
    _dragDisFromInputPos = _dragAngleFromInputPos = 0.0f;
    // A cancelled touch ends the press without an end of its own.
    if (phase == game::TouchPhase::Ended) {
        InGameEvents::Trigger(InputEventType::EndTouch);
    }
}

}  // namespace game
