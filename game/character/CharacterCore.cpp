#include "game/character/CharacterCore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/character/CharacterEffectRenderer.h"
#include "game/character/CharacterMagnetism.h"
#include "game/character/CharacterMover.h"
#include "game/character/CharacterMuscleModifier.h"
#include "game/character/CharacterTuning.h"
#include "game/character/GroundDetection.h"
#include "game/character/PlaneProjection.h"
#include "game/character/RagdollActivator.h"
#include "game/character/RailDetection.h"
#include "game/course/Barbell.h"
#include "game/course/WeightPlate.h"
#include "game/device/GameFeedback.h"
#include "game/frame/BuildSettings.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/LayerNo.h"
#include "game/frame/LevelManager.h"
#include "game/frame/SaveDataManager.h"
#include "game/frame/SkinModels.h"
#include "game/frame/TagName.h"

namespace game {
namespace {

// A death push shorter than this (squared) is no push: the character collapses where it stands.
constexpr float DeathPushEpsilon = 1e-10f;

// The player's progress; a new record's values while no save data is loaded.
const SaveData& Progress() {
    static const SaveData fresh{};
    const SaveDataManager* saves = SaveDataManager::Instance();
    return saves ? saves->Data() : fresh;
}

}  // namespace

CharacterCore::CharacterCore(Fields fields) : _fields(std::move(fields)) {}

// The bar counts as held by its parent alone: a throw that moves it under another transform makes
// this false while _barbell still points at it, so its plates can still be counted and it can be
// called back.
bool CharacterCore::HasBarbell() const {
    return _barbell && _rightHand && _barbell->GetTransform().Parent() == _rightHand.Get();
}

void CharacterCore::Awake() {
    InGameEvents::Subscribe(this);
    for (CharacterMover* mover : GetSceneObject().GetComponents<CharacterMover>()) {
        _movers.emplace_back(mover);
    }
    _groundDetection = GetSceneObject().GetComponentInChildren<GroundDetection>();
    _railDetection = GetSceneObject().GetComponentInChildren<RailDetection>();
    _effectRenderer = GetComponent<CharacterEffectRenderer>();
    _rb = GetComponent<engine::RigidBody>();
    _magnetism = GetComponent<CharacterMagnetism>();
    RouteOwnContacts();
}

void CharacterCore::RouteOwnContacts() {
    // Nothing arrives here while the character is dead: its contact volumes are off (SetInPlay).
    for (const int deadly : {LayerNo::DEAD_ZONE, LayerNo::OBSTACLE}) {
        RouteLayerContact(deadly, [this](engine::Collider&) { Death(engine::Vec3{0.0f}); });
    }
    RouteTagContact(TagName::JUST_BEFORE_GOAL_TRIGGER, [](engine::Collider&) {
        InGameEvents::Trigger(GameEventType::ShouldShowEndGameOnboardingText);
    });
    RouteTagContact(TagName::PLACED_BARBELL,
                    [this](engine::Collider& other) { CatchBarbell(other.GetSceneObject()); });
}

void CharacterCore::RouteLayerContact(int layer, ContactHandler handler) {
    _layerRoutes[layer] = std::move(handler);
}

void CharacterCore::RouteTagContact(const std::string& tag, ContactHandler handler) {
    _tagRoutes[tag] = std::move(handler);
}

void CharacterCore::OnDestroy() {
    InGameEvents::Dispose(this);
}

void CharacterCore::Start() {
    std::vector<engine::SceneObject*> points = GetRuntime().FindAllWithTag(TagName::REVIVE_POINT);
    std::ranges::stable_sort(
        points, {}, [](const engine::SceneObject* point) { return point->GetTransform().Position().z; });
    _revivePoints.assign(points.begin(), points.end());
    LoadSkin();
}

void CharacterCore::LoadSkin() {
    // A skin the models do not have must not leave the character without a body and a bar.
    const SaveData& progress = Progress();
    if (_fields.charModels && !ShowSkinModelOrFirst(*_fields.charModels, progress.CurrentCharSkinRarity,
                                                    progress.CurrentCharSkinIndex)) {
        engine::Log::Warning("CharacterCore: no model for character skin {} {}, showing the first one",
                             static_cast<int>(progress.CurrentCharSkinRarity), progress.CurrentCharSkinIndex);
    }
    InGameEvents::Trigger(GameEventType::CharSkinLoaded);
}

// Runs at the start and after each skin change, since the new model brings its own bar, hand,
// muscles and ragdoll. The bar's parent is taken as the hand, and its local pose is stored as the
// one CatchBarbell gives to a caught bar.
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
        // With no hand recorded, HasBarbell is false and CatchBarbell refuses placed bars.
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
            if (_magnetism) {
                _magnetism->StartMagneticFieldCheck();
            }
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
        default:
            break;
    }
}

void CharacterCore::Update() {
    KeepRailProbeAtBar();
    SetMovement();
    if (_effectRenderer) {
        _effectRenderer->SetSprintEffectEnabled(
            _mode == MovementMode::Ground || _mode == MovementMode::Fight || _mode == MovementMode::EndRun);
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

// Copies height and depth from the bar but keeps the probe's own x, so the probe follows the bar's
// lift and travel without its sideways movement.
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
    if (_mode == MovementMode::BalanceBeam && _fields.charModels) {
        const float lean = _fields.charModels->EulerAngles().z;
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

// Shared by the two ways a rail jump ends, on another rail or on the ground; clearing the flag
// makes the event go out once per jump.
void CharacterCore::OnLandedFromRailJump() {
    InGameEvents::Trigger(GameEventType::LandedFromRailJump);
    _isRailJumping = false;
}

void CharacterCore::SetMode(MovementMode mode) {
    _mode = mode;
    for (const engine::Ref<CharacterMover>& mover : _movers) {
        if (mover) {
            mover->_isMoving = mover->Mode() == mode;
        }
    }
    if (_fields.railCollider) {
        _fields.railCollider->SetEnabled(mode == MovementMode::Rails);
    }
}

void CharacterCore::FollowRails(bool onRail) {
    const bool wasOnRail = _mode == MovementMode::Rails;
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
}

void CharacterCore::SetMovement() {
    if (!_groundDetection) {
        return;
    }
    // The fight and the end run keep their modes until they end them.
    if (_mode == MovementMode::Fight || _mode == MovementMode::EndRun) {
        return;
    }
    // Falling keeps its value: the character lies or stands where it was.
    if (_isDead || _isReachedGoal) {
        SetMode(MovementMode::None);
        return;
    }
    const bool onRail = _allowUserInput && _railDetection && _railDetection->OnRail();
    FollowRails(onRail);

    const bool groundUnderFeet = _allowUserInput && _groundDetection->OnGround();
    if (groundUnderFeet && _mode != MovementMode::Ground && _isRailJumping) {
        OnLandedFromRailJump();
    }
    const bool onBeam = _allowUserInput && _groundDetection->OnBalanceBeam();

    // Dead or at the goal the switch has already stopped above, so only the level's start and the
    // probes decide whether the character is held up.
    const bool supported = !LevelManager::LevelStarted() || _groundDetection->OnGround() ||
                           _groundDetection->OnBalanceBeam() || (_railDetection && _railDetection->OnRail());
    if (supported) {
        // Catching the rails with the bar is no landing on the feet.
        if (_isFalling && !onRail) {
            if (_effectRenderer) {
                _effectRenderer->PlayLandedEffect();
            }
            GameFeedback::Play(FeedbackMoment::Landed);
        }
        _isFalling = false;
    } else {
        _isFalling = true;
    }

    if (onRail) {
        SetMode(MovementMode::Rails);
    } else if (groundUnderFeet) {
        SetMode(MovementMode::Ground);
    } else if (onBeam) {
        SetMode(MovementMode::BalanceBeam);
    } else {
        SetMode(_isFalling ? MovementMode::Falling : MovementMode::None);
    }
}

void CharacterCore::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& object = other.GetSceneObject();
    if (const auto route = _layerRoutes.find(object.Layer()); route != _layerRoutes.end()) {
        route->second(other);
    }
    // The tag as it is now: the layer's route may have changed it.
    if (const auto route = _tagRoutes.find(object.Tag()); route != _tagRoutes.end()) {
        route->second(other);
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
    GameFeedback::Play(FeedbackMoment::BarbellCaught);
    InGameEvents::Trigger(GameEventType::BarbellPickedUp);
}

// Takes the outermost plate off the bar, retags it and ends its kinematic mode, so that physics
// moves it from then on.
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
    if (_magnetism) {
        _magnetism->StopMagneticFieldCheck();
    }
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
    if (_mode == MovementMode::Fight) {
        InGameEvents::Trigger(GameEventType::FightEnemiesPhaseEnded);
    }
    InGameEvents::Trigger(GameEventType::PlayerDeath);
    GameFeedback::Play(FeedbackMoment::Death);
}

void CharacterCore::ReachGoal() {
    _allowUserInput = false;
    _isReachedGoal = true;
    if (_magnetism) {
        _magnetism->StopMagneticFieldCheck();
    }
    InGameEvents::Trigger(GameEventType::PlayerReachGoal);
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
    if (_fields.charModels) {
        _fields.charModels->SetRotation(engine::IdentityRotation);
    }
    _allowUserInput = true;
    _isDead = false;
    SetInPlay(true);
    if (_magnetism) {
        _magnetism->StartMagneticFieldCheck();
    }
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
        if (_fields.railCollider) {
            _fields.railCollider->SetEnabled(false);
        }
        if (_magnetism) {
            _magnetism->EndMagnet();
        }
    }
}

}  // namespace game
