#include "game/course/CoinController.h"

#include "engine/render/ParticleEffect.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/device/GameFeedback.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/LayerNo.h"

namespace game {
namespace {

constexpr engine::Vec3 FullTurn{0.0f, 360.0f, 0.0f};

// A full turn about the local Y axis, forever. Relative to where the mesh stands, so that every
// loop carries on from the angle the last one ended at.
engine::Tween Spin(engine::TweenManager& tweens, engine::Transform& mesh, float turnSeconds) {
    return tweens.LocalRotate(mesh, FullTurn, turnSeconds, engine::RotateMode::FullTurn)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1);
}

}  // namespace

CoinController::CoinController(Fields fields) : _fields(std::move(fields)) {}

void CoinController::Start() {
    if (_fields.coinMesh) {
        _rotateTween = Spin(GetRuntime().Tweens(), _fields.coinMesh->GetTransform(), IdleTurnSeconds);
    }
}

void CoinController::OnTriggerEnter(engine::Collider& other) {
    if (other.GetSceneObject().Layer() != LayerNo::PLAYER) {
        return;
    }
    // The character's body and its reach both meet the coin, often in the same physics step,
    // whose contacts are all delivered: the first one switched the volume off and took the coin.
    if (!_fields.collider || !_fields.collider->Enabled()) {
        return;
    }
    // Events carry nothing: the screens read where the coin was from the coin itself.
    const CoinController* outer = _collecting;
    _collecting = this;
    InGameEvents::Trigger(GameEventType::CoinPicked);
    _collecting = outer;
    GameFeedback::Play(FeedbackMoment::Coin);
    StartRoutine(PickRoutine());
}

engine::Vec3 CoinController::SeenAt() const {
    return _fields.coinMesh ? _fields.coinMesh->GetTransform().Position() : GetTransform().Position();
}

engine::Routine CoinController::PickRoutine() {
    _fields.collider->SetEnabled(false);
    _rotateTween.Kill();
    engine::Tween fastSpin;
    if (_fields.coinMesh) {
        engine::TweenManager& tweens = GetRuntime().Tweens();
        engine::Transform& mesh = _fields.coinMesh->GetTransform();
        fastSpin = Spin(tweens, mesh, PickedTurnSeconds);
        tweens.MoveY(mesh, mesh.Position().y + RiseHeight, PickSeconds).SetEase(engine::Ease::OutCirc);
    }

    co_await engine::WaitForSeconds{PickSeconds};

    fastSpin.Kill();
    if (_fields.pickedEffect && _fields.coinMesh) {
        engine::SceneObject& burst = GetRuntime().Instantiate(_fields.pickedEffect, GetTransform().Parent());
        burst.GetTransform().SetPosition(_fields.coinMesh->GetTransform().Position());
        burst.GetTransform().SetLocalScale(engine::Vec3{1.0f});
        if (engine::ParticleEffect* particles = burst.GetComponent<engine::ParticleEffect>()) {
            particles->Play();
        }
    }
    GetRuntime().Destroy(GetSceneObject());
}

}  // namespace game
