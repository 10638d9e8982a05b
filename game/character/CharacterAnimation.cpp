#include "game/character/CharacterAnimation.h"

#include <array>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "game/character/CharacterCore.h"
#include "game/character/CharacterMoveBalanceBeam.h"
#include "game/character/CharacterMoveFalling.h"
#include "game/character/CharacterMoveFightEnemies.h"
#include "game/character/CharacterMoveFightEnemiesEnd.h"
#include "game/character/CharacterMoveGlidingRails.h"
#include "game/character/CharacterMoveGround.h"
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
    _groundMovement = GetComponent<CharacterMoveGround>();
    _fallingMovement = GetComponent<CharacterMoveFalling>();
    _balanceBeamMovement = GetComponent<CharacterMoveBalanceBeam>();
    _glidingRailsMovement = GetComponent<CharacterMoveGlidingRails>();
    _fightEnemiesMovement = GetComponent<CharacterMoveFightEnemies>();
    _fightEndGameMovement = GetComponent<CharacterMoveFightEnemiesEnd>();
}

void CharacterAnimation::OnDestroy() {
    InGameEvents::Dispose(this);
}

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
    if (_groundMovement && _groundMovement->ShouldMoveForward) {
        SetAnimation(CharAnimation::Running);
        if (_charCore && _charCore->HasBarbell()) {
            SetAnimation(CharArmsAnimation::Carrying);
        }
    } else if (_balanceBeamMovement && _balanceBeamMovement->ShouldMoveForward) {
        SetAnimation(CharAnimation::BalanceRunning);
    } else if (_glidingRailsMovement && _glidingRailsMovement->ShouldMoveForward) {
        SetAnimation(CharAnimation::RailGliding);
        SetAnimation(CharArmsAnimation::None);
    } else if (_fightEnemiesMovement && _fightEnemiesMovement->ShouldMoveForward) {
        SetAnimation(CharAnimation::Dashing);
        SetAnimation(CharArmsAnimation::None);
    } else if (_charCore && _charCore->IsFalling()) {
        SetAnimation(CharAnimation::Falling);
    }
}

void CharacterAnimation::SetAnimation(CharAnimation value) {
    engine::Animator* animator = _animator.Get();
    if (!animator) {
        return;
    }
    for (const auto& [state, name] : HeldStates) {
        animator->SetBool(name, value == state);
    }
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
            SetAnimation(CharArmsAnimation::None);
            SetAnimation(CharUpperBodyAnimation::None);
            break;
        case GameEventType::FightEnemiesGameReachMaxReward:
            SetAnimation(CharAnimation::Running);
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
