#include "game/character/CharacterMoveFalling.h"

#include "engine/scene/SceneObject.h"
#include "game/character/CharacterTuning.h"
#include "game/character/SteeringDrag.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"

namespace game {

void CharacterMoveFalling::Awake() {
    InGameEvents::Subscribe(this);
    _rb = GetComponent<engine::RigidBody>();
}

void CharacterMoveFalling::OnDestroy() {
    InGameEvents::Dispose(this);
}

void CharacterMoveFalling::OnTriggerEvent(GameEventType eventType) {
    if (eventType == GameEventType::PlayerDeath) {
        _isDead = true;
    } else if (eventType == GameEventType::PlayerRevived) {
        _isDead = false;
    }
}

void CharacterMoveFalling::Update() {
    const CharacterSetting* setting = CharacterTuning();
    if (_isDead || !IsMoving() || !_rb || !setting) {
        return;
    }
    if (const std::optional<float> drag = SteeringDrag()) {
        const float dx = *drag * UpgradedSteeringSpeed(setting->HMoveSpeedOnFalling());
        _rb->MovePosition(_rb->Position() + engine::Vec3{dx, 0.0f, 0.0f});
    }
}

}  // namespace game
