#include "game/character/CharacterMoveGlidingRails.h"

#include <cmath>

#include "engine/platform/Logger.h"
#include "engine/routine/Waits.h"
#include "engine/scene/SceneObject.h"
#include "game/character/CharacterEffectRenderer.h"
#include "game/character/CharacterTuning.h"
#include "game/character/PlaneProjection.h"
#include "game/character/SteeringDrag.h"
#include "game/device/GameFeedback.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"

namespace game {

void CharacterMoveGlidingRails::Awake() {
    InGameEvents::Subscribe(this);
    _rb = GetComponent<engine::RigidBody>();
    _railDetection = GetSceneObject().GetComponentInChildren<RailDetection>();
    _effectRenderer = GetComponent<CharacterEffectRenderer>();
}

void CharacterMoveGlidingRails::OnDestroy() {
    InGameEvents::Dispose(this);
}

void CharacterMoveGlidingRails::OnTriggerEvent(GameEventType eventType) {
    switch (eventType) {
        case GameEventType::RideOnRail:
            RideOnRail();
            break;
        case GameEventType::OnRailJump:
            JumpOffRail();
            break;
        case GameEventType::PlayerDeath:
            // The body is the core's to hold while the character is dead.
            _isDead = true;
            StopGlidingVibration();
            break;
        case GameEventType::PlayerRevived:
            _isDead = false;
            break;
        default:
            break;
    }
}

void CharacterMoveGlidingRails::RideOnRail() {
    if (_railDetection) {
        _lastRidingRailNormal = _railDetection->RailNormal();
    }
    StopGlidingVibration();
    _vibrationRoutine = StartRoutine(PlayGlidingVibration());
    if (_rb) {
        _rb->SetKinematic(true);
    }
}

void CharacterMoveGlidingRails::JumpOffRail() {
    engine::Logger::Info("On Rail Jump");
    if (_rb) {
        _rb->SetKinematic(false);
        // Whatever the body did before, it leaves at exactly the rail speed along the rails.
        _rb->SetVelocity(engine::Vec3{0.0f});
        if (const CharacterSetting* setting = CharacterTuning()) {
            _rb->AddForce(ProjectOnPlane(engine::axis::Forward, _lastRidingRailNormal) *
                              setting->MoveThrustOnGlidingRails(),
                          engine::ForceMode::VelocityChange);
        }
    }
    StopGlidingVibration();
}

float CharacterMoveGlidingRails::SnapOntoRail(const engine::Vec3& railPoint, const engine::Vec3& step) const {
    // A frame without a physics step leaves the last frame's move pending: the bar is measured
    // from where that move puts it, or frames without a step would sink it twice.
    const engine::Vec3 bar =
        _railDetection->GetTransform().Position() + (_rb->Position() - GetTransform().Position());
    // The rail's height where the bar will be: on rising or falling rails the surface through the
    // hit point, followed along the rail, rather than the hit's own height, which trails the bar.
    const engine::Vec3& normal = _railDetection->RailNormal();
    float surface = railPoint.y;
    if (std::abs(normal.y) > MinSurfaceRise) {
        surface -= normal.z * (bar.z + step.z - railPoint.z) / normal.y;
    }
    return surface - bar.y;
}

engine::Routine CharacterMoveGlidingRails::PlayGlidingVibration() {
    while (true) {
        GameFeedback::Play(FeedbackMoment::RailGrind);
        co_await engine::WaitForSeconds{VibrationInterval};
    }
}

void CharacterMoveGlidingRails::StopGlidingVibration() {
    if (_vibrationRoutine) {
        StopRoutine(_vibrationRoutine);
        _vibrationRoutine = {};
    }
}

void CharacterMoveGlidingRails::ShowGlidingSparks() {
    if (!_effectRenderer) {
        return;
    }
    const std::vector<engine::RaycastHit>* rails = _railDetection ? &_railDetection->RidingRails() : nullptr;
    const bool gliding = IsMoving() && rails && rails->size() >= 2;
    _effectRenderer->SetRailGlidingEffect1Enabled(gliding, gliding ? (*rails)[0].point : engine::Vec3{0.0f});
    _effectRenderer->SetRailGlidingEffect2Enabled(gliding, gliding ? (*rails)[1].point : engine::Vec3{0.0f});
}

void CharacterMoveGlidingRails::LateUpdate() {
    ShowGlidingSparks();
    const CharacterSetting* setting = CharacterTuning();
    if (_isDead || !IsMoving() || !_rb || !_railDetection || !setting) {
        return;
    }
    const float thrust = setting->MoveThrustOnGlidingRails();
    engine::Vec3 step = ProjectOnPlane(GetTransform().Forward(), _railDetection->RailNormal()) *
                        (thrust * GetTime().deltaTime);
    // The drag replaces the sideways drift rather than adding to it.
    if (const std::optional<float> drag = SteeringDrag()) {
        step.x = *drag * UpgradedSteeringSpeed(setting->HMoveSpeedOnGlidingRails());
    }
    const std::vector<engine::RaycastHit>& rails = _railDetection->RidingRails();
    if (rails.size() >= 2 && rails.front().point != engine::Vec3{0.0f}) {
        step.y = SnapOntoRail(rails.front().point, step);
    }
    _rb->MovePosition(_rb->Position() + step);
}

}  // namespace game
