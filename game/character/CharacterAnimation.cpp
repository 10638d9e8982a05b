#include "game/character/CharacterAnimation.h"

#include <array>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "game/character/CharacterCore.h"
#include "game/character/HumanoidAnimatorController.h"
#include "game/frame/AnimatorExtension.h"
#include "game/frame/BehaviourExtensions.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"

namespace game {
namespace {

using H = HumanoidAnimation;
using CharAnimation = CharacterAnimation::CharAnimation;

// The whole-body states that a bool holds, each with its bool of the same name.
constexpr std::array<std::pair<CharAnimation, std::string_view>, 8> HeldStates{{
    {CharAnimation::Running, H::Running},
    {CharAnimation::Falling, H::Falling},
    {CharAnimation::BalanceRunning, H::BalanceRunning},
    {CharAnimation::RailGliding, H::RailGliding},
    {CharAnimation::Dashing, H::Dashing},
    {CharAnimation::Walking, H::Walking},
    {CharAnimation::Squat, H::Squat},
    {CharAnimation::BonusDashing, H::BonusDashing},
}};

}  // namespace

void CharacterAnimation::Awake() {
    InGameEvents::Subscribe(this);
    _charCore = GetComponent<CharacterCore>();
}

void CharacterAnimation::OnDestroy() {
    InGameEvents::Dispose(this);
}

// Searches below each direct child in order and takes the first animator found, so one on the
// character's own object is not considered.
void CharacterAnimation::Start() {
    for (const engine::Transform* child : GetTransform().Children()) {
        if (engine::Animator* found = child->GetSceneObject().GetComponentInChildren<engine::Animator>()) {
            _animator = found;
            break;
        }
    }
    // The character waits for the run with its bar held up, as it will carry it.
    if (_charCore && _charCore->HasBarbell()) {
        SetAnimation(CharArmsAnimation::Carrying);
    }
}

void CharacterAnimation::Update() {
    if (!_charCore) {
        return;
    }
    switch (_charCore->Mode()) {
        case MovementMode::Ground:
            SetAnimation(CharAnimation::Running);
            if (_charCore->HasBarbell()) {
                SetAnimation(CharArmsAnimation::Carrying);
            }
            break;
        case MovementMode::BalanceBeam:
            SetAnimation(CharAnimation::BalanceRunning);
            break;
        case MovementMode::Rails:
            SetAnimation(CharAnimation::RailGliding);
            SetAnimation(CharArmsAnimation::None);
            break;
        case MovementMode::Fight:
            SetAnimation(CharAnimation::Dashing);
            SetAnimation(CharArmsAnimation::None);
            break;
        default:
            if (_charCore->IsFalling()) {
                SetAnimation(CharAnimation::Falling);
            }
            break;
    }
}

void CharacterAnimation::SetAnimation(CharAnimation value) {
    engine::Animator* animator = _animator.Get();
    if (!animator) {
        return;
    }
    // Writing all eight bools on each call turns the previous state off as the new one goes on:
    // Falling after Running sets Running false and Falling true. Idle matches no entry and so
    // clears them all.
    for (const auto& [state, name] : HeldStates) {
        animator->SetBool(name, value == state);
    }
    // These two have no held bool; the loop has just cleared all eight, and a trigger starts them
    // instead.
    if (value == CharAnimation::DiveToWall) {
        AnimatorExtension::SetTriggerOneFrame(*animator, *this, H::DiveToWall);
    } else if (value == CharAnimation::Victory) {
        animator->SetTrigger(H::Victory);
    }
}

void CharacterAnimation::SetAnimation(CharArmsAnimation value) {
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetBool(H::Carrying, value == CharArmsAnimation::Carrying);
    }
}

// Only the catching pose is held by a bool, and any other value ends it. None therefore clears the
// catch but does not touch a throw or uppercut trigger.
void CharacterAnimation::SetAnimation(CharUpperBodyAnimation value) {
    engine::Animator* animator = _animator.Get();
    if (!animator) {
        return;
    }
    animator->SetBool(H::CatchBarbell, value == CharUpperBodyAnimation::CatchBarbell);
    if (value == CharUpperBodyAnimation::Throw) {
        animator->SetTrigger(H::Throw);
    } else if (value == CharUpperBodyAnimation::Uppercut) {
        AnimatorExtension::SetTriggerOneFrame(*animator, *this, H::Uppercut);
    }
}

void CharacterAnimation::OnTriggerEvent(GameEventType eventType) {
    switch (eventType) {
        case GameEventType::CollidedDestructibleWall:
            SetAnimation(CharAnimation::DiveToWall);
            break;
        case GameEventType::BarbellPickedUp:
            // The catching pose stays for CarryAfterCatchDelay; then one callback ends it and
            // raises the arms, so the bar passes from one layer to the other in the same moment.
            BehaviourExtensions::ExecWithDelay(*this, CarryAfterCatchDelay, [this] {
                SetAnimation(CharUpperBodyAnimation::None);
                SetAnimation(CharArmsAnimation::Carrying);
            });
            break;
        case GameEventType::EnterBarbellThrowPoint:
            SetAnimation(CharUpperBodyAnimation::Throw);
            break;
        case GameEventType::BlowEnemy:
        case GameEventType::BlowBonusEnemy:
            SetAnimation(CharUpperBodyAnimation::Uppercut);
            break;
        case GameEventType::PlayerLandedBonusPanel:
        case GameEventType::FightEnemiesGameNormalEnded:
            SetAnimation(CharAnimation::Victory);
            break;
        case GameEventType::FightEnemiesGameStarted:
            SetAnimation(CharAnimation::BonusDashing);
            // The other two layers are reset by hand, since each SetAnimation call changes only
            // its own layer and a carrying or catching pose would otherwise remain over the dash.
            SetAnimation(CharArmsAnimation::None);
            SetAnimation(CharUpperBodyAnimation::None);
            break;
        case GameEventType::FightEnemiesGameReachMaxReward:
            SetAnimation(CharAnimation::Running);
            // The catching pose waits for the bar that CharacterCore drops back; BarbellPickedUp
            // then ends it.
            SetAnimation(CharUpperBodyAnimation::CatchBarbell);
            break;
        case GameEventType::FightEnemiesPhaseEnded:
            SetAnimation(CharUpperBodyAnimation::CatchBarbell);
            break;
        case GameEventType::FightEnemiesGamePassedFinishLine:
            SetAnimation(CharAnimation::Walking);
            break;
        case GameEventType::FightEnemiesGameReachCenterOfStand:
            SetAnimation(CharArmsAnimation::None);
            SetAnimation(CharUpperBodyAnimation::None);
            SetAnimation(CharAnimation::Squat);
            break;
        default:
            break;
    }
}

}  // namespace game
