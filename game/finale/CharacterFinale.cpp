#include "game/finale/CharacterFinale.h"

#include "engine/routine/Waits.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "game/character/CharacterCore.h"
#include "game/character/CharacterEffectRenderer.h"
#include "game/character/GroundDetection.h"
#include "game/course/Barbell.h"
#include "game/device/GameFeedback.h"
#include "game/finale/BonusPanel.h"
#include "game/finale/CharacterMoveFightEnemies.h"
#include "game/finale/CharacterMoveFightEnemiesEnd.h"
#include "game/finale/FightPhaseArea.h"
#include "game/finale/GoalLine.h"
#include "game/frame/BehaviourExtensions.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/LayerNo.h"
#include "game/frame/TagName.h"

namespace game {
namespace {

// The goal: the pause before the finale, and the throw of the barbell over the end run once the
// throw animation lets go of it: up and ahead of the character, moving along with it.
constexpr float GoalPauseSeconds = 0.1f;
constexpr float EndRunThrowDelay = 0.8f;
constexpr engine::Vec3 EndRunThrowOffset{0.0f, 13.0f, 12.0f};
constexpr float EndRunThrowSeconds = 0.6f;
// At the maximum reward the barbell drops back onto the character after a moment in the air.
constexpr float MaxRewardReturnDelay = 0.6f;
constexpr float MaxRewardReturnSeconds = 0.7f;
// The barbell leaves the hand this long after the throw trigger, when the throw lets go of it.
constexpr float FightThrowDelay = 0.8f;

}  // namespace

void CharacterFinale::Awake() {
    InGameEvents::Subscribe(this);
    _core = GetComponent<CharacterCore>();
    _fightEnemiesMovement = GetComponent<CharacterMoveFightEnemies>();
    _fightEnemiesEndMovement = GetComponent<CharacterMoveFightEnemiesEnd>();
    _effectRenderer = GetComponent<CharacterEffectRenderer>();
    _groundDetection = GetSceneObject().GetComponentInChildren<GroundDetection>();
    _rb = GetComponent<engine::RigidBody>();
    if (!_core) {
        return;
    }
    _core->RouteLayerContact(LayerNo::GOAL_LINE, [this](engine::Collider& other) { OnEnterGoalLine(other); });
    _core->RouteTagContact(TagName::BARBELL_THROW_TRIGGER,
                           [this](engine::Collider& other) { OnEnterBarbellThrowTrigger(other); });
    _core->RouteTagContact(TagName::FIGHT_PHASE_START_TRIGGER,
                           [this](engine::Collider& other) { OnEnterFightPhaseStartTrigger(other); });
    _core->RouteTagContact(TagName::FIGHT_PHASE_END_TRIGGER,
                           [this](engine::Collider& other) { OnEnterFightPhaseEndTrigger(other); });
}

void CharacterFinale::OnDestroy() {
    InGameEvents::Dispose(this);
}

void CharacterFinale::OnTriggerEvent(GameEventType eventType) {
    switch (eventType) {
        case GameEventType::FightEnemiesGameNormalEnded:
        case GameEventType::FightEnemiesGamePassedFinishLine:
            if (_fightEnemiesEndMovement) {
                DecideEndGameMultiplier(_fightEnemiesEndMovement->TotalCoinMultiplier);
            }
            break;
        case GameEventType::FightEnemiesGameReachMaxReward:
            ReturnBarbellOnMaxReward();
            break;
        default:
            break;
    }
}

void CharacterFinale::DecideEndGameMultiplier(int32_t coinMultiplier) {
    _endGameCoinMultiplier = coinMultiplier;
    InGameEvents::Trigger(GameEventType::EndGameMultiplierDecided);
}

void CharacterFinale::Update() {
    if (_groundDetection && _groundDetection->OnBonusPanel() && _groundDetection->RidingBonusPanel()) {
        OnLandedBonusPanel(_groundDetection->RidingBonusPanel()->GetComponentInParent<BonusPanel>());
    }
}

void CharacterFinale::OnEnterGoalLine(engine::Collider& goalLine) {
    // The line switches itself off at the first touch; the body's other colliders may still have
    // met it in the same step.
    if (!_core || _core->IsReachedGoal()) {
        return;
    }
    const GoalLine* goal = goalLine.GetSceneObject().GetComponentInParent<GoalLine>();
    StartRoutine(OnReachGoal(goal ? goal->EndGameType() : EndGameType::FightEnemies));
}

bool CharacterFinale::IsFirstTouchOfFightGate(engine::Collider& trigger) {
    if (&trigger == _lastFightGateTrigger.Get()) {
        return false;
    }
    _lastFightGateTrigger = &trigger;
    return true;
}

void CharacterFinale::OnEnterBarbellThrowTrigger(engine::Collider& trigger) {
    // Only a barbell in the hand can be thrown; a revived character may pass the trigger again.
    if (!IsFirstTouchOfFightGate(trigger) || !_core || !_core->HasBarbell()) {
        return;
    }
    InGameEvents::Trigger(GameEventType::EnterBarbellThrowPoint);
    engine::Ref<FightPhaseArea> area = trigger.GetSceneObject().GetComponentInParent<FightPhaseArea>();
    BehaviourExtensions::ExecWithDelay(*this, FightThrowDelay, [this, area] {
        if (area && _core && _core->Barbell()) {
            area->MoveBarbell(*_core->Barbell());
        }
    });
}

void CharacterFinale::OnEnterFightPhaseStartTrigger(engine::Collider& trigger) {
    if (!IsFirstTouchOfFightGate(trigger)) {
        return;
    }
    if (_fightEnemiesMovement) {
        _fightEnemiesMovement->StartMove();
    }
    if (FightPhaseArea* area = trigger.GetSceneObject().GetComponentInParent<FightPhaseArea>()) {
        area->OnStartPhase();
    }
    if (_effectRenderer) {
        _effectRenderer->SetSpeedyWindlinesEnabled(true);
        _effectRenderer->SetWindyWindlinesEnabled(false);
        _effectRenderer->PlayRageEffect();
        _effectRenderer->SetRageSmokeEnabled(true);
    }
}

void CharacterFinale::OnEnterFightPhaseEndTrigger(engine::Collider& trigger) {
    if (!IsFirstTouchOfFightGate(trigger)) {
        return;
    }
    if (_fightEnemiesMovement) {
        _fightEnemiesMovement->EndMove();
    }
    if (FightPhaseArea* area = trigger.GetSceneObject().GetComponentInParent<FightPhaseArea>()) {
        area->OnEndPhase(GetTransform());
    }
    if (_effectRenderer) {
        _effectRenderer->SetSpeedyWindlinesEnabled(false);
        _effectRenderer->SetWindyWindlinesEnabled(true);
        _effectRenderer->SetRageSmokeEnabled(false);
    }
}

void CharacterFinale::OnLandedBonusPanel(BonusPanel* panel) {
    // The probe under a dead character's feet still reads what is there: a panel it died over pays
    // nothing.
    if (!panel || _isBonusRewarded || (_core && _core->IsDead())) {
        return;
    }
    DecideEndGameMultiplier(panel->CoinMultiplier());
    _isBonusRewarded = true;
    InGameEvents::Trigger(GameEventType::PlayerLandedBonusPanel);
    if (_effectRenderer) {
        _effectRenderer->PlayBonusPanelLandEffect();
    }
    if (_rb) {
        _rb->SetVelocity(engine::Vec3{0.0f});
    }
    panel->Blink();
    if (engine::Transform* models = _core ? _core->CharModels() : nullptr) {
        // A half turn to face the camera.
        GetRuntime().Tweens().Rotate(*models, {0.0f, 180.0f, 0.0f}, 0.5f).SetTarget(*models);
    }
    GameFeedback::Play(FeedbackMoment::BonusPanel);
    InGameEvents::Trigger(GameEventType::LevelClear);
}

engine::Routine CharacterFinale::OnReachGoal(EndGameType endGameType) {
    if (_core) {
        _core->ReachGoal();
    }
    co_await engine::WaitForSeconds{GoalPauseSeconds};
    if (endGameType != EndGameType::FightEnemies) {
        co_return;
    }
    InGameEvents::Trigger(GameEventType::EnterBarbellThrowPoint);
    if (_fightEnemiesEndMovement) {
        const Barbell* barbell = _core ? _core->Barbell() : nullptr;
        _fightEnemiesEndMovement->Simulate(barbell ? barbell->GetCurrentPlateCount() : 0);
    }
    _endRunThrowRoutine =
        BehaviourExtensions::ExecWithDelay(*this, EndRunThrowDelay, [this] { ThrowBarbellOverEndRun(); });
}

void CharacterFinale::ThrowBarbellOverEndRun() {
    Barbell* barbell = _core ? _core->Barbell() : nullptr;
    if (!barbell) {
        return;
    }
    engine::Transform& bar = barbell->GetTransform();
    bar.SetParent(&GetTransform(), true);
    GetRuntime()
        .Tweens()
        .LocalMove(bar, bar.LocalPosition() + EndRunThrowOffset, EndRunThrowSeconds)
        .SetEase(engine::Ease::Linear);
    barbell->SetTrailVisible(true);
}

void CharacterFinale::ReturnBarbellOnMaxReward() {
    Barbell* barbell = _core ? _core->Barbell() : nullptr;
    if (!barbell) {
        return;
    }
    // The last panel came before the throw: the bar simply stays in the hand.
    if (_core->HasBarbell()) {
        StopRoutine(_endRunThrowRoutine);
        return;
    }
    engine::Transform& bar = barbell->GetTransform();
    engine::TweenManager& tweens = GetRuntime().Tweens();
    // Still rising from the throw, it turns back from wherever it is.
    tweens.KillTweensOf(&bar);
    barbell->GetSceneObject().SetTag(TagName::PLACED_BARBELL);
    tweens.LocalMove(bar, engine::Vec3{0.0f}, MaxRewardReturnSeconds)
        .SetEase(engine::Ease::Linear)
        .SetDelay(MaxRewardReturnDelay);
    tweens.Rotate(bar, engine::Vec3{0.0f}, MaxRewardReturnSeconds, engine::RotateMode::FullTurn)
        .SetEase(engine::Ease::Linear)
        .SetDelay(MaxRewardReturnDelay);
}

}  // namespace game
