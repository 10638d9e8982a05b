#include "game/character/CharacterCore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/character/CharacterEffectRenderer.h"
#include "game/character/CharacterMoveBalanceBeam.h"
#include "game/character/CharacterMoveFalling.h"
#include "game/character/CharacterMoveFightEnemies.h"
#include "game/character/CharacterMoveFightEnemiesEnd.h"
#include "game/character/CharacterMoveGlidingRails.h"
#include "game/character/CharacterMoveGround.h"
#include "game/character/CharacterMuscleModifier.h"
#include "game/character/CharacterTuning.h"
#include "game/character/GroundDetection.h"
#include "game/character/PlaneProjection.h"
#include "game/character/RagdollActivator.h"
#include "game/character/RailDetection.h"
#include "game/course/Barbell.h"
#include "game/course/BinaryDoor.h"
#include "game/course/DestructibleWall.h"
#include "game/course/ObstacleMagneticField.h"
#include "game/course/WeightPlate.h"
#include "game/course/WeightPlates.h"
#include "game/device/IosVibrationManager.h"
#include "game/finale/BonusPanel.h"
#include "game/finale/FightPhaseArea.h"
#include "game/finale/GoalLine.h"
#include "game/frame/BehaviourExtensions.h"
#include "game/frame/BuildSettings.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/LayerNo.h"
#include "game/frame/LevelManager.h"
#include "game/frame/SaveDataManager.h"
#include "game/frame/SkinModels.h"
#include "game/frame/TagName.h"
#include "game/frame/TransformExtensions.h"
#include "game/ui/play/PlayingWindowHandler.h"
#include "game/ui/play/ResultWindowHandler.h"

namespace game {
namespace {

// What a choice door adds to the bar, or takes off it.
constexpr int ChoiceDoorPlateCount = 5;
// A death push shorter than this (squared) is no push: the character collapses where it stands.
constexpr float DeathPushEpsilon = 1e-10f;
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

// The player's progress; a new record's values while no save data is loaded.
const SaveData& Progress() {
    static const SaveData fresh{};
    const SaveDataManager* saves = SaveDataManager::Instance();
    return saves ? saves->Data() : fresh;
}

}  // namespace

CharacterCore::CharacterCore(Fields fields)
    : _charModels(std::move(fields.charModels)),
      _railCollider(std::move(fields.railCollider)),
      _magneticCollider(std::move(fields.magneticCollider)) {}

bool CharacterCore::HasBarbell() const {
    return _barbell && _rightHand && _barbell->GetTransform().Parent() == _rightHand.Get();
}

void CharacterCore::Awake() {
    InGameEvents::Subscribe(this);
    _groundMovement = GetComponent<CharacterMoveGround>();
    _fallingMovement = GetComponent<CharacterMoveFalling>();
    _glidingRailsMovement = GetComponent<CharacterMoveGlidingRails>();
    _balanceBeamMovement = GetComponent<CharacterMoveBalanceBeam>();
    _groundDetection = GetSceneObject().GetComponentInChildren<GroundDetection>();
    _railDetection = GetSceneObject().GetComponentInChildren<RailDetection>();
    _effectRenderer = GetComponent<CharacterEffectRenderer>();
    _rb = GetComponent<engine::RigidBody>();
    _fightEnemiesEndMovement = GetComponent<CharacterMoveFightEnemiesEnd>();
    _fightEnemiesMovement = GetComponent<CharacterMoveFightEnemies>();
    if (engine::SceneObject* window = GetRuntime().FindWithTag(TagName::RESULT_WINDOW)) {
        _resultWindow = window->GetComponent<ResultWindowHandler>();
    }
    if (engine::SceneObject* window = GetRuntime().FindWithTag(TagName::PLAYING_WINDOW)) {
        _playingWindow = window->GetComponent<PlayingWindowHandler>();
    }
}

void CharacterCore::OnDestroy() {
    InGameEvents::Dispose(this);
}

void CharacterCore::Start() {
    if (_magneticCollider) {
        _magneticCollider->SetEnabled(false);
    }
    std::vector<engine::SceneObject*> points = GetRuntime().FindAllWithTag(TagName::REVIVE_POINT);
    std::ranges::stable_sort(
        points, {}, [](const engine::SceneObject* point) { return point->GetTransform().Position().z; });
    _revivePoints.assign(points.begin(), points.end());
    LoadSkin();
}

void CharacterCore::LoadSkin() {
    // A skin the models do not have must not leave the character without a body and a bar.
    const SaveData& progress = Progress();
    if (_charModels &&
        !ShowSkinModelOrFirst(*_charModels, progress.CurrentCharSkinRarity, progress.CurrentCharSkinIndex)) {
        engine::Log::Warning("CharacterCore: no model for character skin {} {}, showing the first one",
                             static_cast<int>(progress.CurrentCharSkinRarity), progress.CurrentCharSkinIndex);
    }
    InGameEvents::Trigger(GameEventType::CharSkinLoaded);
}

void CharacterCore::OnCharSkinLoaded() {
    _barbell = GetSceneObject().GetComponentInChildren<game::Barbell>();
    if (_barbell) {
        PlaceDefaultPlates();
        engine::Transform& bar = _barbell->GetTransform();
        _defaultBarbellLocalPos = bar.LocalPosition();
        _defaultBarbellLocalRot = bar.LocalEulerAngles();
        _rightHand = bar.Parent();
    } else {
        engine::Log::Warning("CharacterCore: the character model has no barbell");
        _rightHand.Reset();
    }
    _muscleModifier = GetSceneObject().GetComponentInChildren<CharacterMuscleModifier>();
    _ragdollActivator = GetSceneObject().GetComponentInChildren<game::RagdollActivator>();
}

void CharacterCore::PlaceDefaultPlates() {
    const CharacterSetting* setting = CharacterTuning();
    if (!_barbell || !setting) {
        return;
    }
    // The starting load: the default plates with one more per start-weight level, or the maximum
    // weight once a video has given it, whichever is more, so that a level bought after the video
    // does not take the reward away again.
    int32_t count = setting->DefaultPlateCount() + Progress().CurrentLevelOfDefaultWeight - 1;
    if (_hasMaxWeightReward) {
        count = std::max(count, setting->MuscleValueMax());
    }
    _barbell->Place(count);
}

void CharacterCore::OnTriggerEvent(GameEventType eventType) {
    switch (eventType) {
        case GameEventType::LevelStart:
            _allowUserInput = true;
            StartMagneticFieldCheck();
            break;
        case GameEventType::MaxWeightRVCompleted:
            _hasMaxWeightReward = true;
            PlaceDefaultPlates();
            if (_effectRenderer) {
                _effectRenderer->PlayMaxWeightEffect();
            }
            break;
        case GameEventType::NeedsRevive:
            Revive();
            break;
        case GameEventType::CharSkinChanged:
            LoadSkin();
            break;
        case GameEventType::DefaultWeightUpgraded:
            PlayUpgradeEffect();
            PlaceDefaultPlates();
            break;
        case GameEventType::HorizontalMoveSpeedUpgraded:
            PlayUpgradeEffect();
            break;
        case GameEventType::CharSkinLoaded:
            OnCharSkinLoaded();
            break;
        case GameEventType::BlowEnemy:
            // Runs before the muscle modifier takes its point for this blow: the blow that brings the
            // muscles to zero is survived, the next one is not.
            if (BuildSettings::DecreaseMuscleWhenBlowEnemy() && !_isDead && _muscleModifier &&
                _muscleModifier->MuscleValue() == 0) {
                Death(engine::Vec3{0.0f});
            }
            break;
        case GameEventType::BlowBonusEnemy:
            if (_playingWindow && _fightEnemiesEndMovement) {
                _playingWindow->UpdateFightEndMultiplierText(_fightEnemiesEndMovement->TotalCoinMultiplier);
            }
            break;
        case GameEventType::FightEnemiesGameNormalEnded:
        case GameEventType::FightEnemiesGamePassedFinishLine:
            HandOverEndRunMultiplier();
            break;
        case GameEventType::FightEnemiesGameReachMaxReward:
            ReturnBarbellOnMaxReward();
            break;
        default:
            break;
    }
}

void CharacterCore::HandOverEndRunMultiplier() {
    // The ad-creative windows pay nothing.
    if (!BuildSettings::IsFacebookAdMode() && _resultWindow && _fightEnemiesEndMovement) {
        _resultWindow->OnFinishedEndGame(_fightEnemiesEndMovement->TotalCoinMultiplier);
    }
}

void CharacterCore::Update() {
    KeepRailProbeAtBar();
    if (_groundDetection && _groundDetection->OnBonusPanel() && _groundDetection->RidingBonusPanel()) {
        OnLandedBonusPanel(_groundDetection->RidingBonusPanel()->GetComponentInParent<BonusPanel>());
    }
    SetMovement();
    if (_effectRenderer) {
        _effectRenderer->SetSprintEffectEnabled(
            (_groundMovement && _groundMovement->ShouldMoveForward) ||
            (_fightEnemiesMovement && _fightEnemiesMovement->ShouldMoveForward) ||
            (_fightEnemiesEndMovement && _fightEnemiesEndMovement->ShouldMoveForward));
    }
    if (!_isDead) {
        CheckFallOff();
    }
}

void CharacterCore::PlayUpgradeEffect() {
    if (_effectRenderer) {
        _effectRenderer->PlayUpgradeEffect();
    }
}

void CharacterCore::SetSpeedyWindlines(bool isEnabled) {
    if (_effectRenderer) {
        _effectRenderer->SetSpeedyWindlinesEnabled(isEnabled);
    }
}

void CharacterCore::KeepRailProbeAtBar() {
    if (!_barbell || !_railDetection) {
        return;
    }
    engine::Transform& probe = _railDetection->GetTransform();
    const engine::Vec3 bar = _barbell->GetTransform().Position();
    probe.SetPosition({probe.Position().x, bar.y, bar.z});
}

void CharacterCore::CheckFallOff() {
    const CharacterSetting* setting = CharacterTuning();
    if (!setting) {
        return;
    }
    if (_balanceBeamMovement && _balanceBeamMovement->ShouldMoveForward && _charModels) {
        const float lean = _charModels->EulerAngles().z;
        const float limit = setting->NonequilibriumAngle();
        if (lean >= limit && lean <= 360.0f - limit) {
            Death(engine::Vec3{0.0f});
            return;
        }
    }
    // One end of the bar has left its rail: the character slides off along the rail.
    if (_railDetection && _railDetection->OnRail() && _railDetection->RidingRailCount() <= 1) {
        Death(ProjectOnPlane(engine::axis::Forward, _railDetection->RailNormal()) *
              (setting->MoveThrustOnGlidingRails() * 0.5f));
    }
}

void CharacterCore::OnLandedFromRailJump() {
    InGameEvents::Trigger(GameEventType::LandedFromRailJump);
    _isRailJumping = false;
}

bool CharacterCore::SetRailMovement() {
    if (!_glidingRailsMovement || !_railDetection) {
        return false;
    }
    const bool onRail = _allowUserInput && _railDetection->OnRail();
    const bool wasOnRail = _glidingRailsMovement->ShouldMoveForward;
    if (onRail && !wasOnRail) {
        InGameEvents::Trigger(GameEventType::RideOnRail);
        SetSpeedyWindlines(true);
        if (_isRailJumping) {
            OnLandedFromRailJump();
        }
    } else if (!onRail && wasOnRail) {
        InGameEvents::Trigger(GameEventType::OnRailJump);
        SetSpeedyWindlines(false);
        _isRailJumping = true;
    }
    _glidingRailsMovement->ShouldMoveForward = onRail;
    _glidingRailsMovement->CanMoveHorizontal = onRail;
    if (_railCollider) {
        _railCollider->SetEnabled(onRail);
    }
    return onRail;
}

void CharacterCore::SetMovement() {
    if (!_groundMovement || !_fallingMovement || !_groundDetection) {
        return;
    }
    const bool isFighting = _fightEnemiesMovement && _fightEnemiesMovement->ShouldMoveForward;
    if (_isDead || _isReachedGoal || isFighting) {
        _groundMovement->ShouldMoveForward = false;
        _groundMovement->CanMoveHorizontal = false;
        if (_balanceBeamMovement) {
            _balanceBeamMovement->ShouldMoveForward = false;
            _balanceBeamMovement->CanBalance = false;
        }
        if (_glidingRailsMovement) {
            _glidingRailsMovement->ShouldMoveForward = false;
            _glidingRailsMovement->CanMoveHorizontal = false;
        }
        if (_railCollider) {
            _railCollider->SetEnabled(false);
        }
        return;
    }
    const bool onRail = SetRailMovement();

    const bool groundUnderFeet = _allowUserInput && _groundDetection->OnGround();
    if (groundUnderFeet && !_groundMovement->ShouldMoveForward && _isRailJumping) {
        OnLandedFromRailJump();
    }
    const bool onGround = groundUnderFeet && !onRail;
    _groundMovement->ShouldMoveForward = onGround;
    _groundMovement->CanMoveHorizontal = onGround;

    if (_balanceBeamMovement) {
        const bool onBeam = _allowUserInput && _groundDetection->OnBalanceBeam();
        _balanceBeamMovement->ShouldMoveForward = onBeam;
        _balanceBeamMovement->CanBalance = onBeam;
        _balanceBeamMovement->BalanceBeamNormal = _groundDetection->BalanceBeamNormal();
    }

    // Dead, at the goal or fighting the switch has already stopped above, so only the level's start
    // and the probe decide whether the character is held up.
    const bool supported = !LevelManager::LevelStarted() || _groundDetection->OnGround() ||
                           _groundDetection->OnBalanceBeam() || (_railDetection && _railDetection->OnRail());
    if (supported) {
        // Catching the rails with the bar is no landing on the feet.
        if (_isFalling && !onRail) {
            if (_effectRenderer) {
                _effectRenderer->PlayLandedEffect();
            }
            IosVibrationManager::Impact(ImpactFeedback::Medium);
        }
        _isFalling = false;
        _fallingMovement->CanMoveHorizontal = false;
    } else {
        _isFalling = true;
        _fallingMovement->CanMoveHorizontal = true;
    }
}

void CharacterCore::OnTriggerEnter(engine::Collider& other) {
    // Nothing arrives here while the character is dead: its contact volumes are off (SetInPlay).
    engine::SceneObject& object = other.GetSceneObject();
    switch (object.Layer()) {
        case LayerNo::GOAL_LINE:
            // The line switches itself off at the first touch; the body's other colliders may still
            // have met it in the same step.
            if (!_isReachedGoal) {
                const GoalLine* goal = object.GetComponentInParent<GoalLine>();
                StartRoutine(OnReachGoal(goal ? goal->EndGameType() : EndGameType::FightEnemies));
            }
            break;
        case LayerNo::WEIGHT_PLATE:
            if (object.CompareTag(TagName::PLACED_WEIGHT_PLATE) && _barbell) {
                const int32_t picked = TransformExtensions::GetActiveChildCount(object.GetTransform());
                _barbell->Stack(picked);
                if (_playingWindow) {
                    _playingWindow->ShowStackPointUI(picked);
                }
                if (WeightPlates* pickup = object.GetComponent<WeightPlates>()) {
                    pickup->OnPicked();
                }
            }
            break;
        case LayerNo::DEAD_ZONE:
        case LayerNo::OBSTACLE:
            Death(engine::Vec3{0.0f});
            break;
        default:
            break;
    }
    if (object.CompareTag(TagName::JUST_BEFORE_GOAL_TRIGGER)) {
        InGameEvents::Trigger(GameEventType::ShouldShowEndGameOnboardingText);
    } else if (object.CompareTag(TagName::PLACED_MAGNET)) {
        Magnetize();
    } else if (object.CompareTag(TagName::PLACED_BARBELL)) {
        CatchBarbell(object);
    } else if (object.CompareTag(TagName::BARBELL_THROW_TRIGGER)) {
        OnEnterBarbellThrowTrigger(other);
    } else if (object.CompareTag(TagName::FIGHT_PHASE_START_TRIGGER)) {
        OnEnterFightPhaseStartTrigger(other);
    } else if (object.CompareTag(TagName::FIGHT_PHASE_END_TRIGGER)) {
        OnEnterFightPhaseEndTrigger(other);
    } else if (object.CompareTag(TagName::GOOD_PORTAL)) {
        OnEnterBinaryChoiceDoor(true, other);
    } else if (object.CompareTag(TagName::BAD_PORTAL)) {
        OnEnterBinaryChoiceDoor(false, other);
    } else if (object.CompareTag(TagName::DESTRUCTIBLE_WALL)) {
        if (DestructibleWall* wall = object.GetComponentInParent<DestructibleWall>()) {
            OnCollidedDestructibleWall(*wall);
        }
    }
}

bool CharacterCore::IsFirstTouchOfFightGate(engine::Collider& trigger) {
    if (&trigger == _lastFightGateTrigger.Get()) {
        return false;
    }
    _lastFightGateTrigger = &trigger;
    return true;
}

void CharacterCore::OnEnterBarbellThrowTrigger(engine::Collider& trigger) {
    // Only a barbell in the hand can be thrown; a revived character may pass the trigger again.
    if (!IsFirstTouchOfFightGate(trigger) || !HasBarbell()) {
        return;
    }
    InGameEvents::Trigger(GameEventType::EnterBarbellThrowPoint);
    engine::Ref<FightPhaseArea> area = trigger.GetSceneObject().GetComponentInParent<FightPhaseArea>();
    BehaviourExtensions::ExecWithDelay(*this, FightThrowDelay, [this, area] {
        if (area && _barbell) {
            area->MoveBarbell(*_barbell);
        }
    });
}

void CharacterCore::OnEnterFightPhaseStartTrigger(engine::Collider& trigger) {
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

void CharacterCore::OnEnterFightPhaseEndTrigger(engine::Collider& trigger) {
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

void CharacterCore::Magnetize() {
    const CharacterSetting* setting = CharacterTuning();
    if (!_magneticCollider || !setting) {
        return;
    }
    _magneticCollider->SetEnabled(true);
    if (_effectRenderer) {
        _effectRenderer->SetAttractEnabled(true);
    }
    // A second magnet draws for its own whole time, not for what was left of the first one's.
    StopRoutine(_magnetRoutine);
    _magnetRoutine =
        BehaviourExtensions::ExecWithDelay(*this, setting->AttractDuration(), [this] { EndMagnet(); });
}

void CharacterCore::EndMagnet() {
    StopRoutine(_magnetRoutine);
    _magnetRoutine = {};
    if (_magneticCollider) {
        _magneticCollider->SetEnabled(false);
    }
    if (_effectRenderer) {
        _effectRenderer->SetAttractEnabled(false);
    }
}

void CharacterCore::CatchBarbell(engine::SceneObject& placedBarbell) {
    game::Barbell* caught = placedBarbell.GetComponentInParent<game::Barbell>();
    if (!caught || !_rightHand) {
        return;
    }
    _barbell = caught;
    engine::Transform& bar = caught->GetTransform();
    GetRuntime().Tweens().KillTweensOf(&bar);
    caught->GetSceneObject().SetTag(TagName::BARBELL);
    caught->SetTrailVisible(false);
    bar.SetParent(_rightHand.Get());
    bar.SetLocalPosition(_defaultBarbellLocalPos);
    bar.SetLocalEulerAngles(_defaultBarbellLocalRot);
    IosVibrationManager::Impact(ImpactFeedback::Medium);
    InGameEvents::Trigger(GameEventType::BarbellPickedUp);
}

void CharacterCore::OnEnterBinaryChoiceDoor(bool isGoodDoor, engine::Collider& trigger) {
    BinaryDoor* door = trigger.GetSceneObject().GetComponentInParent<BinaryDoor>();
    if (!door) {
        // Only the door closes its trigger; without one every contact would pay again.
        engine::Log::Warning("CharacterCore: the choice-door trigger \"{}\" has no door",
                             trigger.GetSceneObject().Name());
        return;
    }
    door->OnEnterPlayer();
    if (isGoodDoor) {
        if (_barbell) {
            _barbell->Stack(ChoiceDoorPlateCount);
        }
        if (_playingWindow) {
            _playingWindow->ShowStackPointUI(ChoiceDoorPlateCount);
        }
    } else {
        for (int i = 0; i < ChoiceDoorPlateCount; ++i) {
            DropFarthestPlate();
        }
    }
    InGameEvents::Trigger(isGoodDoor ? GameEventType::EnteredGoodDoor : GameEventType::EnteredBadDoor);
}

void CharacterCore::OnCollidedDestructibleWall(DestructibleWall& wall) {
    wall.OnCollided();
    InGameEvents::Trigger(GameEventType::CollidedDestructibleWall);
    const int32_t required = wall.RequiredPlateCount();
    const int32_t carried = _barbell ? _barbell->GetCurrentPlateCount() : 0;
    if (carried < required) {
        Death(engine::Vec3{0.0f});
    } else {
        InGameEvents::Trigger(GameEventType::DestructWall);
        IosVibrationManager::Notification(NotificationFeedback::Success);
        for (int32_t i = 0; i < required; ++i) {
            DropFarthestPlate();
        }
    }
    wall.DestroyWall();
}

engine::Routine CharacterCore::LostWeightIfOnMagneticField() {
    constexpr engine::Vec3 probeHalfExtents{0.1f};
    while (true) {
        // Only a fresh ground point counts: on a beam the probe keeps the last ground point, and in
        // the air it reads the world origin, neither of which is under the feet.
        if (_groundDetection && _groundDetection->OnGround()) {
            ObstacleMagneticField* strongest = nullptr;
            float strongestZ = 0.0f;
            for (const engine::Ref<engine::Collider>& collider :
                 GetRuntime().Physics().OverlapBox(_groundDetection->GroundPos(), probeHalfExtents)) {
                if (!collider || !collider->GetSceneObject().CompareTag(TagName::MAGNETIC_FIELD)) {
                    continue;
                }
                const float z = collider->GetTransform().Position().z;
                auto* field = collider->GetSceneObject().GetComponent<ObstacleMagneticField>();
                if (field && (!strongest || z >= strongestZ)) {
                    strongest = field;
                    strongestZ = z;
                }
            }
            if (strongest) {
                strongest->Attract(_barbell ? _barbell->GetFarthestPlate() : nullptr);
            }
        }
        co_await engine::WaitForSeconds{MagneticFieldCheckInterval};
    }
}

void CharacterCore::StartMagneticFieldCheck() {
    StopMagneticFieldCheck();
    _magneticFieldCheckRoutine = StartRoutine(LostWeightIfOnMagneticField());
}

void CharacterCore::StopMagneticFieldCheck() {
    StopRoutine(_magneticFieldCheckRoutine);
    _magneticFieldCheckRoutine = {};
}

void CharacterCore::DropFarthestPlate() {
    engine::SceneObject* plate = _barbell ? _barbell->GetFarthestPlate() : nullptr;
    if (!plate) {
        return;
    }
    _barbell->DetachPlate(*plate);
    plate->SetTag(TagName::REMOVED_WEIGHT_PLATE);
    if (WeightPlate* weightPlate = plate->GetComponent<WeightPlate>()) {
        weightPlate->SetKinematic(false);
    }
}

void CharacterCore::Death(const engine::Vec3& force) {
    _allowUserInput = false;
    _isDead = true;
    _deathPosition = GetTransform().Position();
    SetSpeedyWindlines(false);
    StopMagneticFieldCheck();
    SetInPlay(false);
    // The push flings the ragdoll, and the barbell in its hand, not the body held where it died.
    if (_ragdollActivator) {
        if (glm::dot(force, force) >= DeathPushEpsilon) {
            _ragdollActivator->Activate(force);
        } else {
            _ragdollActivator->Activate();
        }
    }
    // The fight phase ends with the character: the enemies it blew away give up their diamonds.
    if (_fightEnemiesMovement && _fightEnemiesMovement->ShouldMoveForward) {
        InGameEvents::Trigger(GameEventType::FightEnemiesPhaseEnded);
    }
    InGameEvents::Trigger(GameEventType::PlayerDeath);
    IosVibrationManager::Notification(NotificationFeedback::Error);
}

void CharacterCore::OnLandedBonusPanel(BonusPanel* panel) {
    // The probe under a dead character's feet still reads what is there: a panel it died over pays
    // nothing.
    if (!panel || _isBonusRewarded || _isDead) {
        return;
    }
    // The ad-creative windows pay nothing.
    if (!BuildSettings::IsFacebookAdMode() && _resultWindow) {
        _resultWindow->OnFinishedEndGame(panel->CoinMultiplier());
    }
    _isBonusRewarded = true;
    InGameEvents::Trigger(GameEventType::PlayerLandedBonusPanel);
    if (_effectRenderer) {
        _effectRenderer->PlayBonusPanelLandEffect();
    }
    if (_rb) {
        _rb->SetVelocity(engine::Vec3{0.0f});
    }
    panel->Blink();
    if (_charModels) {
        // A half turn to face the camera.
        GetRuntime().Tweens().Rotate(*_charModels, {0.0f, 180.0f, 0.0f}, 0.5f).SetTarget(*_charModels);
    }
    IosVibrationManager::Notification(NotificationFeedback::Success);
    InGameEvents::Trigger(GameEventType::LevelClear);
}

engine::Routine CharacterCore::OnReachGoal(EndGameType endGameType) {
    _allowUserInput = false;
    _isReachedGoal = true;
    StopMagneticFieldCheck();
    InGameEvents::Trigger(GameEventType::PlayerReachGoal);
    co_await engine::WaitForSeconds{GoalPauseSeconds};
    if (endGameType != EndGameType::FightEnemies) {
        co_return;
    }
    InGameEvents::Trigger(GameEventType::EnterBarbellThrowPoint);
    if (_fightEnemiesEndMovement) {
        _fightEnemiesEndMovement->Simulate(_barbell ? _barbell->GetCurrentPlateCount() : 0);
    }
    _endRunThrowRoutine =
        BehaviourExtensions::ExecWithDelay(*this, EndRunThrowDelay, [this] { ThrowBarbellOverEndRun(); });
}

void CharacterCore::ThrowBarbellOverEndRun() {
    if (!_barbell) {
        return;
    }
    engine::Transform& bar = _barbell->GetTransform();
    bar.SetParent(&GetTransform(), true);
    GetRuntime()
        .Tweens()
        .LocalMove(bar, bar.LocalPosition() + EndRunThrowOffset, EndRunThrowSeconds)
        .SetEase(engine::Ease::Linear);
    _barbell->SetTrailVisible(true);
}

void CharacterCore::ReturnBarbellOnMaxReward() {
    if (!_barbell) {
        return;
    }
    // The last panel came before the throw: the bar simply stays in the hand.
    if (HasBarbell()) {
        StopRoutine(_endRunThrowRoutine);
        return;
    }
    engine::Transform& bar = _barbell->GetTransform();
    engine::TweenManager& tweens = GetRuntime().Tweens();
    // Still rising from the throw, it turns back from wherever it is.
    tweens.KillTweensOf(&bar);
    _barbell->GetSceneObject().SetTag(TagName::PLACED_BARBELL);
    tweens.LocalMove(bar, engine::Vec3{0.0f}, MaxRewardReturnSeconds)
        .SetEase(engine::Ease::Linear)
        .SetDelay(MaxRewardReturnDelay);
    tweens.Rotate(bar, engine::Vec3{0.0f}, MaxRewardReturnSeconds, engine::RotateMode::FullTurn)
        .SetEase(engine::Ease::Linear)
        .SetDelay(MaxRewardReturnDelay);
}

void CharacterCore::Revive() {
    const float z = _deathPosition.z;
    engine::Vec3 chosen{0.0f};
    for (const engine::Ref<engine::SceneObject>& point : _revivePoints) {
        if (!point) {
            continue;
        }
        const engine::Vec3 position = point->GetTransform().Position();
        if (position.z > z) {
            break;
        }
        chosen = position;
    }
    GetTransform().SetPosition(chosen + engine::Vec3{0.0f, ReviveHeight, 0.0f});
    if (_charModels) {
        _charModels->SetRotation(engine::IdentityRotation);
    }
    _allowUserInput = true;
    _isDead = false;
    SetInPlay(true);
    StartMagneticFieldCheck();
    if (_ragdollActivator) {
        _ragdollActivator->Inactivate();
    }
    InGameEvents::Trigger(GameEventType::PlayerRevived);
}

void CharacterCore::SetInPlay(bool inPlay) {
    if (_rb) {
        // Held, not left to slide: the body's capsule has no friction, and nothing else would stop it.
        if (!inPlay) {
            _rb->SetVelocity(engine::Vec3{0.0f});
        }
        _rb->SetKinematic(!inPlay);
    }
    // The body's own volumes. The rail volume comes back with the rail mode, but goes at once, so that
    // no contact of the step that killed is still delivered; the magnet's pull ends with the death.
    for (engine::Collider* collider : GetSceneObject().GetComponents<engine::Collider>()) {
        collider->SetEnabled(inPlay);
    }
    if (!inPlay) {
        if (_railCollider) {
            _railCollider->SetEnabled(false);
        }
        EndMagnet();
    }
}

}  // namespace game
