#include "game/finale/CharacterMoveFightEnemies.h"

#include "engine/scene/SceneObject.h"
#include "game/character/CharacterCore.h"
#include "game/character/CharacterTuning.h"
#include "game/character/PlaneProjection.h"
#include "game/character/SteeringDrag.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"

namespace game {

void CharacterMoveFightEnemies::Awake() {
    InGameEvents::Subscribe(this);
    _core = GetComponent<CharacterCore>();
    _rb = GetComponent<engine::RigidBody>();
    _groundDetection = GetSceneObject().GetComponentInChildren<GroundDetection>();
}

void CharacterMoveFightEnemies::OnDestroy() {
    InGameEvents::Dispose(this);
}

void CharacterMoveFightEnemies::OnTriggerEvent(GameEventType eventType) {
    // Only a fight ends dead here: a death elsewhere keeps the push it gave the body.
    if (eventType == GameEventType::PlayerDeath && IsMoving()) {
        StopMove();
    }
}

void CharacterMoveFightEnemies::StartMove() {
    if (_core) {
        _core->SetMode(MovementMode::Fight);
    }
    InGameEvents::Trigger(GameEventType::FightEnemiesPhaseStarted);
}

void CharacterMoveFightEnemies::EndMove() {
    StopMove();
    InGameEvents::Trigger(GameEventType::FightEnemiesPhaseEnded);
}

void CharacterMoveFightEnemies::StopMove() {
    if (IsMoving() && _core) {
        _core->SetMode(MovementMode::None);
    }
    if (_rb) {
        _rb->SetVelocity(engine::Vec3{0.0f});
    }
}

void CharacterMoveFightEnemies::FixedUpdate() {
    const CharacterSetting* setting = CharacterTuning();
    if (!IsMoving() || !_rb || !setting) {
        return;
    }
    const engine::Vec3 normal = _groundDetection ? _groundDetection->GroundNormal() : engine::Vec3{0.0f};
    _rb->SetVelocity(ProjectOnPlane(engine::axis::Forward, normal) * setting->MoveThrustOnFightArea());
}

void CharacterMoveFightEnemies::Update() {
    const CharacterSetting* setting = CharacterTuning();
    if (!IsMoving() || !_rb || !setting) {
        return;
    }
    SteerWithinTrack(*_rb, UpgradedSteeringSpeed(setting->HMoveSpeedOnFightArea()));
}

}  // namespace game
