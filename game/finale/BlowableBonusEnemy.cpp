#include "game/finale/BlowableBonusEnemy.h"

#include <fmt/format.h>
#include <string>

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "game/character/RagdollActivator.h"
#include "game/device/GameFeedback.h"
#include "game/finale/EnemyLayer.h"
#include "game/finale/RandomTumble.h"
#include "game/frame/BehaviourExtensions.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/LayerNo.h"

namespace game {

BlowableBonusEnemy::BlowableBonusEnemy(Fields fields)
    : _usingModels(std::move(fields.usingModels)),
      _corpseMaterial(std::move(fields.corpseMaterial)),
      _blowEffect(std::move(fields.blowEffect)),
      _multiplierText(std::move(fields.multiplierText)),
      _highestMultiplierColor(fields.highestMultiplierColor),
      _highMultiplierColor(fields.highMultiplierColor),
      _mediumMultiplierColor(fields.mediumMultiplierColor),
      _lowMultiplierColor(fields.lowMultiplierColor) {}

void BlowableBonusEnemy::Awake() {
    KeepEnemiesToThePlayer(GetRuntime().Physics());
    InGameEvents::Subscribe(this);
    _animator = GetSceneObject().GetComponentInChildren<engine::Animator>();
    _rb = GetComponent<engine::RigidBody>();
    _charMesh = GetSceneObject().GetComponentInChildren<engine::SkinnedMeshRenderer>();
    _ragdollActivator = GetSceneObject().GetComponentInChildren<RagdollActivator>();
}

void BlowableBonusEnemy::Start() {
    BehaviourExtensions::ExecWithDelay(*this, FreezeDelay, [this] {
        if (_animator) {
            _animator->SetEnabled(false);
        }
    });
}

void BlowableBonusEnemy::OnDestroy() {
    InGameEvents::Dispose(this);
}

void BlowableBonusEnemy::OnTriggerEvent(GameEventType eventType) {
    // The maximum reward may arrive before the delayed freeze from Start; switching the animator
    // off twice does no harm.
    if (eventType == GameEventType::FightEnemiesGameReachMaxReward && _animator) {
        _animator->SetEnabled(false);
    }
}

void BlowableBonusEnemy::SetMultiplier(int value) {
    _coinMultiplier = value;
    if (!_multiplierText) {
        return;
    }
    _multiplierText->SetText(fmt::format("x{}", value));
    if (value >= 6) {
        _multiplierText->SetColor(_highestMultiplierColor);
    } else if (value >= 4) {
        _multiplierText->SetColor(_highMultiplierColor);
    } else if (value < 2) {
        _multiplierText->SetColor(_lowMultiplierColor);
    } else {
        _multiplierText->SetColor(_mediumMultiplierColor);
    }
}

void BlowableBonusEnemy::SetAnimation(BlowableEnemyAnimation /*animation*/) {}

void BlowableBonusEnemy::OnTriggerEnter(engine::Collider& other) {
    if (!_isDead && other.GetSceneObject().Layer() == LayerNo::PLAYER) {
        Death();
    }
}

void BlowableBonusEnemy::Death() {
    _isDead = true;
    // Out of the game at once: the character's other colliders would meet it again and collect its
    // multiplier twice.
    for (engine::Collider* collider : GetSceneObject().GetComponents<engine::Collider>()) {
        collider->SetEnabled(false);
    }
    if (_corpseMaterial) {
        // The whole body turns, not only its first part.
        for (engine::SkinnedMeshRenderer* mesh :
             GetSceneObject().GetComponentsInChildren<engine::SkinnedMeshRenderer>()) {
            mesh->SetSharedMaterial(_corpseMaterial);
        }
    }
    if (_animator) {
        _animator->SetEnabled(false);
    }
    // The multiplier is collected: its label would only tumble across the view with the body.
    if (_multiplierText) {
        _multiplierText->GetSceneObject().SetActive(false);
    }
    if (_blowEffect) {
        _blowEffect->GetSceneObject().SetActive(true);
        _blowEffect->Play();
    }
    GameFeedback::Play(FeedbackMoment::BonusEnemyBlown);

    engine::Random& random = GetRuntime().GetRandom();
    const engine::Vec3 u = InsideUnitSphere(random);
    engine::Transform& flying = _rb ? _rb->GetTransform() : GetTransform();
    const engine::Vec3 from = flying.Position();
    const engine::Vec3 landing{from.x + BlowDistance * u.x, from.y, from.z + BlowDistance * u.z};
    engine::TweenManager& tweens = GetRuntime().Tweens();
    engine::Ref<engine::SceneObject> self = &GetSceneObject();
    tweens.Jump(flying, landing, BlowJumpPower, 1, BlowSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (self) {
                self->GetRuntime().Destroy(*self);
            }
        });
    tweens.LocalRotate(flying, TumbleDegrees(random), BlowSeconds, engine::RotateMode::Shortest);
}

}  // namespace game
