#include "game/finale/BlowableEnemy.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/course/Diamond.h"
#include "game/device/AutoQuality.h"
#include "game/device/GameFeedback.h"
#include "game/finale/EnemyLayer.h"
#include "game/finale/RandomTumble.h"
#include "game/frame/BehaviourExtensions.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/LayerNo.h"
#include "game/frame/TagName.h"

namespace game {

BlowableEnemy::BlowableEnemy(Fields fields)
    : _blowEffect(std::move(fields.blowEffect)),
      _fallingTrail(std::move(fields.fallingTrail)),
      _glowEffect(std::move(fields.glowEffect)),
      _coinTemplate(std::move(fields.coinTemplate)) {}

void BlowableEnemy::Awake() {
    KeepEnemiesToThePlayer(GetRuntime().Physics());
    InGameEvents::Subscribe(this);
    _animator = GetSceneObject().GetComponentInChildren<engine::Animator>();
    _rb = GetComponent<engine::RigidBody>();
}

void BlowableEnemy::OnDestroy() {
    InGameEvents::Dispose(this);
}

void BlowableEnemy::Start() {
    const std::vector<engine::SceneObject*> prisons =
        GetRuntime().FindAllWithTag(TagName::ENEMY_CORPSE_LANDED_POS);
    // With no heap the distance stays 0, which leaves the base values: a jump of power 2 lasting
    // 0.1 seconds.
    if (prisons.empty()) {
        engine::Log::Warning("BlowableEnemy: no \"{}\" in the level; \"{}\" falls where it stands",
                             TagName::ENEMY_CORPSE_LANDED_POS, GetSceneObject().Name());
    } else {
        // The upper bound is exclusive, so three heaps give an index from 0 to 2.
        const int chosen = GetRuntime().GetRandom().Range(0, static_cast<int>(prisons.size()));
        _targetPrisonOnDeath = &prisons[static_cast<size_t>(chosen)]->GetTransform();
        // Measured once, from where the enemy first stands. A distance of 30 gives a jump power of
        // 2.3 and a flight of 1 second.
        _distanceToPrison = glm::distance(GetTransform().Position(), _targetPrisonOnDeath->Position());
    }
    if (_glowEffect) {
        _glowEffect->SetActive(AutoQuality::DeviceQuality() == DeviceRank::HIGH_END);
    }
    // One frame of the animator puts the body into its first pose, where it then stays.
    BehaviourExtensions::ExecNextFrame(*this, [this] {
        if (_animator) {
            _animator->SetEnabled(false);
        }
    });
}

void BlowableEnemy::OnTriggerEvent(GameEventType eventType) {
    if (eventType == GameEventType::FightEnemiesPhaseEnded && _isDead && !_isCoinPopped) {
        // Set before the routine starts, because the routine first waits and a second event in
        // that time would start another coin.
        _isCoinPopped = true;
        StartRoutine(PopCoinToAttract());
    }
}

void BlowableEnemy::OnTriggerEnter(engine::Collider& other) {
    if (_isDead || other.GetSceneObject().Layer() != LayerNo::PLAYER) {
        return;
    }
    // Kept for PopCoinToAttract. If Death is called without a contact this stays null, and the
    // coin pops out but is given no one to fly to.
    _player = &other.GetTransform();
    Death();
}

void BlowableEnemy::Death() {
    _isDead = true;
    if (_blowEffect) {
        _blowEffect->GetSceneObject().SetActive(true);
        _blowEffect->Play();
    }
    InGameEvents::Trigger(GameEventType::BlowEnemy);
    GameFeedback::Play(FeedbackMoment::EnemyBlown);
    if (_fallingTrail) {
        _fallingTrail->Play();
    }
    const engine::Vec3 scatter = OnUnitSphere(GetRuntime().GetRandom());
    AnimatedBump();

    engine::Transform& flying = _rb ? _rb->GetTransform() : GetTransform();
    const engine::Vec3 landing =
        (_targetPrisonOnDeath ? _targetPrisonOnDeath->Position() : flying.Position() + CorpseDrop) + scatter -
        CorpseDrop;
    engine::Ref<engine::ParticleEffect> trail = _fallingTrail;
    GetRuntime()
        .Tweens()
        .Jump(flying, landing, _distanceToPrison * PowerPerUnit + BasePower, 1, FlightSeconds())
        .SetEase(engine::Ease::Linear)
        .OnComplete([trail] {
            if (trail) {
                trail->Stop();
            }
        });
}

void BlowableEnemy::AnimatedBump() {
    if (_animator) {
        _animator->SetEnabled(false);
    }
    engine::Transform& flying = _rb ? _rb->GetTransform() : GetTransform();
    GetRuntime().Tweens().LocalRotate(flying, TumbleDegrees(GetRuntime().GetRandom()), FlightSeconds(),
                                      engine::RotateMode::Shortest);
}

engine::Routine BlowableEnemy::PopCoinToAttract() {
    co_await engine::WaitForSeconds{CoinPopDelay};
    if (!_coinTemplate) {
        co_return;
    }
    // Read after the wait, so the coin appears above where the body is by then, not where it was
    // hit.
    const engine::Transform& corpse = _rb ? _rb->GetTransform() : GetTransform();
    engine::Ref<engine::SceneObject> coin =
        &GetRuntime().Instantiate(_coinTemplate, corpse.Position() + CoinPopOffset, engine::IdentityRotation);
    // The tween grows the coin from its current scale, so it has to start at zero.
    coin->GetTransform().SetLocalScale(engine::Vec3{0.0f});
    GetRuntime().Tweens().Scale(coin->GetTransform(), 1.0f, CoinGrowSeconds);
    // Growth and this wait start together; the shortest wait equals the growth time, so the coin
    // is not sent off before it is due to be full size.
    co_await engine::WaitForSeconds{GetRuntime().GetRandom().Range(CoinWaitMin, CoinWaitMax)};
    if (!coin || !_player) {
        co_return;
    }
    if (Diamond* diamond = coin->GetComponent<Diamond>()) {
        diamond->SetAttractOwner(*_player);
    }
}

}  // namespace game
