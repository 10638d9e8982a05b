#include "game/character/CharacterMoveFightEnemies.h"

#include "engine/scene/SceneObject.h"
#include "game/character/CharacterTuning.h"
#include "game/character/PlaneProjection.h"
#include "game/character/SteeringDrag.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"

namespace game {

void CharacterMoveFightEnemies::Awake() {
    InGameEvents::Subscribe(this);
    _rb = GetComponent<engine::RigidBody>();
    _groundDetection = GetSceneObject().GetComponentInChildren<GroundDetection>();
}

void CharacterMoveFightEnemies::OnDestroy() {
    InGameEvents::Dispose(this);
}

void CharacterMoveFightEnemies::OnTriggerEvent(GameEventType eventType) {
    // Only a fight ends dead here: a death elsewhere keeps the push it gave the body.
    if (eventType == GameEventType::PlayerDeath && ShouldMoveForward) {
        SetMove(false);
    }
}

void CharacterMoveFightEnemies::StartMove() {
    ShouldMoveForward = true;
    CanMoveHorizontal = true;
    InGameEvents::Trigger(GameEventType::FightEnemiesPhaseStarted);
}

void CharacterMoveFightEnemies::EndMove() {
    // Stopped before the event goes out, so its listeners already find the mode off.
    SetMove(false);
    InGameEvents::Trigger(GameEventType::FightEnemiesPhaseEnded);
}

void CharacterMoveFightEnemies::SetMove(bool canMove) {
    ShouldMoveForward = canMove;
    CanMoveHorizontal = canMove;
    // FixedUpdate merely returns once the flag is down, so the last velocity would carry the body
    // on if it were not cleared here.
    if (!canMove && _rb) {
        _rb->SetVelocity(engine::Vec3{0.0f});
    }
}

void CharacterMoveFightEnemies::FixedUpdate() {
    const CharacterSetting* setting = CharacterTuning();
    if (!ShouldMoveForward || !_rb || !setting) {
        return;
    }
    const engine::Vec3 normal = _groundDetection ? _groundDetection->GroundNormal() : engine::Vec3{0.0f};
    // Replaces the velocity at each physics step, so speed does not build up.
    _rb->SetVelocity(ProjectOnPlane(engine::axis::Forward, normal) * setting->MoveThrustOnFightArea());
}

void CharacterMoveFightEnemies::Update() {
    const CharacterSetting* setting = CharacterTuning();
    if (!ShouldMoveForward || !CanMoveHorizontal || !_rb || !setting) {
        return;
    }
    SteerWithinTrack(*_rb, UpgradedSteeringSpeed(setting->HMoveSpeedOnFightArea()));
}

}  // namespace game
