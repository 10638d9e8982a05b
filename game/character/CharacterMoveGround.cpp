#include "game/character/CharacterMoveGround.h"

#include "engine/scene/SceneObject.h"
#include "game/character/CharacterTuning.h"
#include "game/character/PlaneProjection.h"
#include "game/character/SteeringDrag.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"

namespace game {

void CharacterMoveGround::Awake() {
    InGameEvents::Subscribe(this);
    _groundDetection = GetSceneObject().GetComponentInChildren<GroundDetection>();
    _rb = GetComponent<engine::RigidBody>();
}

void CharacterMoveGround::OnDestroy() {
    InGameEvents::Dispose(this);
}

void CharacterMoveGround::OnTriggerEvent(GameEventType eventType) {
    if (eventType == GameEventType::PlayerDeath) {
        _isDead = true;
    } else if (eventType == GameEventType::PlayerRevived) {
        _isDead = false;
    }
}

void CharacterMoveGround::FixedUpdate() {
    const CharacterSetting* setting = CharacterTuning();
    if (_isDead || !IsMoving() || !_rb || !setting) {
        return;
    }
    // Set outright, not pushed: on the ground the run never gathers speed from gravity, and on a
    // slope it follows the surface (and slows with its steepness).
    const engine::Vec3 normal = _groundDetection ? _groundDetection->GroundNormal() : engine::Vec3{0.0f};
    _rb->SetVelocity(ProjectOnPlane(engine::axis::Forward, normal) * setting->MoveThrustOnGround());
}

void CharacterMoveGround::Update() {
    const CharacterSetting* setting = CharacterTuning();
    if (_isDead || !IsMoving() || !_rb || !setting) {
        return;
    }
    SteerWithinTrack(*_rb, UpgradedSteeringSpeed(setting->HMoveSpeedOnGround()));
}

}  // namespace game
