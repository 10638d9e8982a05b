#include "game/finale/CharacterMoveFightEnemiesEnd.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "game/character/CharacterCore.h"
#include "game/character/CharacterMuscleModifier.h"
#include "game/character/CharacterTuning.h"
#include "game/character/PlaneProjection.h"
#include "game/character/SteeringDrag.h"
#include "game/finale/BlowableBonusEnemy.h"
#include "game/finale/BonusRoofPanel.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/TagName.h"

namespace game {

void CharacterMoveFightEnemiesEnd::Awake() {
    InGameEvents::Subscribe(this);
    _core = GetComponent<CharacterCore>();
    _rb = GetComponent<engine::RigidBody>();
    _groundDetection = GetSceneObject().GetComponentInChildren<GroundDetection>();
    _muscleModifier = GetSceneObject().GetComponentInChildren<CharacterMuscleModifier>();
}

void CharacterMoveFightEnemiesEnd::OnDestroy() {
    InGameEvents::Dispose(this);
}

void CharacterMoveFightEnemiesEnd::OnTriggerEvent(GameEventType eventType) {
    if (eventType == GameEventType::CharSkinLoaded) {
        _muscleModifier = GetSceneObject().GetComponentInChildren<CharacterMuscleModifier>();
    } else if (eventType == GameEventType::PlayerLandedBonusPanel) {
        // A run that ends on bonus panels stops on the first one it lands on, which has paid the
        // level; running on would carry the character off the panels' far edge.
        SetMove(false);
    }
}

void CharacterMoveFightEnemiesEnd::Simulate(int muscleValue) {
    const CharacterSetting* setting = CharacterTuning();
    if (!setting) {
        return;
    }
    // In single precision, as the tuning was made: 37 of 40 plates give 0.9, 40 of 40 the whole.
    const float tenths =
        std::floor(static_cast<float>(muscleValue) / static_cast<float>(setting->MuscleValueMax()) *
                   static_cast<float>(RateSteps));
    _collectedPlateRate = static_cast<int32_t>(std::clamp(tenths, 1.0f, static_cast<float>(RateSteps)));
    SetMove(true);
    InGameEvents::Trigger(GameEventType::FightEnemiesGameStarted);
}

void CharacterMoveFightEnemiesEnd::SetMove(bool canMove) {
    if (canMove) {
        if (_core) {
            _core->SetMode(MovementMode::EndRun);
        }
        return;
    }
    if (IsMoving() && _core) {
        _core->SetMode(MovementMode::None);
    }
    if (_rb) {
        _rb->SetVelocity(engine::Vec3{0.0f});
    }
}

void CharacterMoveFightEnemiesEnd::FixedUpdate() {
    const CharacterSetting* setting = CharacterTuning();
    if (!IsMoving() || !_rb || !setting) {
        return;
    }
    const engine::Vec3 normal = _groundDetection ? _groundDetection->GroundNormal() : engine::Vec3{0.0f};
    const float thrust =
        _isReachMaxReward ? setting->MoveThrustOnFightEndWhenMaxReward() : setting->MoveThrustOnFightEnd();
    _rb->SetVelocity(ProjectOnPlane(engine::axis::Forward, normal) * thrust);
}

void CharacterMoveFightEnemiesEnd::Update() {
    const CharacterSetting* setting = CharacterTuning();
    if (!IsMoving() || !_rb || !setting) {
        return;
    }
    SteerWithinTrack(*_rb, UpgradedSteeringSpeed(setting->HMoveSpeedOnFightEnd()));
}

void CharacterMoveFightEnemiesEnd::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& object = other.GetSceneObject();
    if (object.CompareTag(TagName::BONUS_ROOF_TRIGGER)) {
        // Only a running end run passes panels: the one it stopped under is met again by its other
        // colliders.
        BonusRoofPanel* panel = object.GetComponentInParent<BonusRoofPanel>();
        if (IsMoving() && panel && panel != _lastPanel.Get()) {
            _lastPanel = panel;
            OnEnterBonusTrigger(*panel);
        }
    } else if (object.CompareTag(TagName::BLOWABLE_BONUS_ENEMY)) {
        if (const BlowableBonusEnemy* enemy = object.GetComponentInParent<BlowableBonusEnemy>()) {
            TotalCoinMultiplier += enemy->CoinMultiplier();
            InGameEvents::Trigger(GameEventType::BlowBonusEnemy);
        }
    } else if (object.CompareTag(TagName::FIGHT_ENEMIES_FINISH_POINT)) {
        if (IsMoving()) {
            StartRoutine(OnReachFinishPos());
        }
    }
}

void CharacterMoveFightEnemiesEnd::OnEnterBonusTrigger(BonusRoofPanel& bonusPanel) {
    bonusPanel.ActivatePanel();
    if (bonusPanel.IsLastPanel()) {
        InGameEvents::Trigger(GameEventType::FightEnemiesGameReachMaxReward);
        _isReachMaxReward = true;
        return;
    }
    _collectedPlateRate = std::max(_collectedPlateRate - 1, 0);
    if (_muscleModifier) {
        _muscleModifier->SetMuscleWithRate(CollectedPlateRate());
    }
    if (_collectedPlateRate == 0) {
        SetMove(false);
        InGameEvents::Trigger(GameEventType::FightEnemiesGameNormalEnded);
        InGameEvents::Trigger(GameEventType::LevelClear);
    }
}

engine::Routine CharacterMoveFightEnemiesEnd::OnReachFinishPos() {
    InGameEvents::Trigger(GameEventType::FightEnemiesGamePassedFinishLine);
    SetMove(false);
    if (engine::SceneObject* center = GetRuntime().FindWithTag(TagName::FIGHT_ENEMIES_STAND_CENTER)) {
        const engine::Vec3 target = center->GetTransform().Position();
        engine::Tween walk =
            GetRuntime()
                .Tweens()
                .Move(GetTransform(), {target.x, GetTransform().Position().y, target.z}, StandWalkSeconds)
                .SetEase(engine::Ease::Linear);
        co_await walk.WaitForCompletion();
    } else {
        // Better a win at the finish line than a level that never ends.
        engine::Log::Warning(
            "CharacterMoveFightEnemiesEnd: no \"{}\" in the level; the character stays "
            "at the finish line",
            TagName::FIGHT_ENEMIES_STAND_CENTER);
    }
    InGameEvents::Trigger(GameEventType::FightEnemiesGameReachCenterOfStand);
    co_await engine::WaitForSeconds{CelebrationSeconds};
    InGameEvents::Trigger(GameEventType::LevelClear);
}

}  // namespace game
