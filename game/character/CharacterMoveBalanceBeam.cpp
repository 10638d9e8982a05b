#include "game/character/CharacterMoveBalanceBeam.h"

#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "game/character/CharacterTuning.h"
#include "game/character/PlaneProjection.h"
#include "game/course/Barbell.h"
#include "game/device/GameFeedback.h"
#include "game/device/InputManager.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"

namespace game {

CharacterMoveBalanceBeam::CharacterMoveBalanceBeam(Fields fields)
    : CharacterMover(MovementMode::BalanceBeam), _fields(std::move(fields)) {}

void CharacterMoveBalanceBeam::Awake() {
    InGameEvents::Subscribe(this);
    _rb = GetComponent<engine::RigidBody>();
    _groundDetection = GetSceneObject().GetComponentInChildren<GroundDetection>();
    FindBarbell();
}

void CharacterMoveBalanceBeam::OnDestroy() {
    InGameEvents::Dispose(this);
}

void CharacterMoveBalanceBeam::FindBarbell() {
    _barbell = GetSceneObject().GetComponentInChildren<Barbell>();
}

void CharacterMoveBalanceBeam::OnTriggerEvent(GameEventType eventType) {
    switch (eventType) {
        case GameEventType::PlayerDeath:
            _isDead = true;
            // The lean stays where it was when the character fell, rather than spinning on.
            if (_fields.charModelRb) {
                _fields.charModelRb->SetAngularVelocity(engine::Vec3{0.0f});
            }
            break;
        case GameEventType::PlayerRevived:
            _isDead = false;
            break;
        // A skin load swaps the visible model, and with it the barbell whose plates lean the body.
        case GameEventType::CharSkinLoaded:
        case GameEventType::BarbellPickedUp:
            FindBarbell();
            break;
        default:
            break;
    }
}

float CharacterMoveBalanceBeam::LeanTorque() const {
    const CharacterSetting* setting = CharacterTuning();
    float torque = _barbell ? _barbell->GetTorquePower() : 0.0f;
    // Read whether or not the finger moved this frame: a resting finger keeps countering with its
    // last drag.
    const InputManager* input = InputManager::Instance();
    const float screenWidth = engine::Input::ScreenSize().x;
    if (input && setting && screenWidth > 0.0f) {
        torque -= input->DeltaPosition().x / screenWidth * setting->HTorqueOnBalanceBeam();
    }
    return torque;
}

void CharacterMoveBalanceBeam::FixedUpdate() {
    if (_isDead) {
        return;
    }
    const CharacterSetting* setting = CharacterTuning();
    // The first creak comes with the first step on the beam.
    _untilCreak = IsMoving() ? _untilCreak - GetTime().fixedDeltaTime : 0.0f;
    if (IsMoving() && _untilCreak <= 0.0f) {
        GameFeedback::Play(FeedbackMoment::BeamCreak);
        _untilCreak = CreakSeconds;
    }
    if (IsMoving() && _rb) {
        // The walk is made of position moves alone: nothing the body gathered carries it along.
        _rb->SetVelocity(engine::Vec3{0.0f});
        const engine::Vec3 normal =
            _groundDetection ? _groundDetection->BalanceBeamNormal() : engine::Vec3{0.0f};
        if (setting && normal != engine::Vec3{0.0f}) {
            const engine::Vec3 along = ProjectOnPlane(GetTransform().Forward(), normal);
            _rb->MovePosition(_rb->Position() +
                              along * (setting->MoveThrustOnBalanceBeam() * GetTime().fixedDeltaTime));
        }
    }
    if (IsMoving() && _fields.charModelRb) {
        // A straightening left over from an earlier beam must not fight this one's lean.
        _straightenTween.Kill();
        _fields.charModelRb->AddTorque({0.0f, 0.0f, LeanTorque()}, engine::ForceMode::Acceleration);
    }
}

void CharacterMoveBalanceBeam::Update() {
    if (_isDead || IsMoving() || !_fields.charModelRb || !_fields.charModels) {
        return;
    }
    if (_fields.charModelRb->AngularVelocity() != engine::Vec3{0.0f}) {
        _fields.charModelRb->SetAngularVelocity(engine::Vec3{0.0f});
        _straightenTween.Kill();
        _straightenTween =
            GetRuntime().Tweens().Rotate(*_fields.charModels, engine::Vec3{0.0f}, StraightenSeconds);
    }
}

}  // namespace game
