// The character's part in the finale, beside the core on the character's root: the fight gate's
// trigger volumes (the throw of the barbell before the gate, the start and the end of the fight
// phase), the goal line with the throw of the barbell over the end run and its return at the
// maximum reward, and the landing on a bonus panel. It routes its contacts through the core's
// table and tells the screens the level's coin multiplier when the end run or a panel fixes it.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Behaviour.h"
#include "game/frame/EndGameType.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class BonusPanel;
class CharacterCore;
class CharacterEffectRenderer;
class CharacterMoveFightEnemies;
class CharacterMoveFightEnemiesEnd;
class GroundDetection;

class CharacterFinale : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    // After the feet probe and before the core's mode switch, so that a landing on a bonus panel
    // stops the end run in the frame the probe sees the panel.
    static constexpr int LandingExecutionOrder = -1;

    int ExecutionOrder() const override { return LandingExecutionOrder; }

    // The level's coin multiplier: of the end run once it is over, or of the bonus panel landed on;
    // 0 until one of them fixes it.
    int32_t EndGameCoinMultiplier() const { return _endGameCoinMultiplier; }

    // Pays the first bonus panel the character lands on and clears the level; later ones pay nothing.
    void OnLandedBonusPanel(BonusPanel* panel);
    // The goal line: the run is over, and for a fight end the barbell is thrown up ahead while the
    // end run starts with the plates the bar carries.
    engine::Routine OnReachGoal(EndGameType endGameType);

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnEnterGoalLine(engine::Collider& goalLine);
    void OnEnterBarbellThrowTrigger(engine::Collider& trigger);
    void OnEnterFightPhaseStartTrigger(engine::Collider& trigger);
    void OnEnterFightPhaseEndTrigger(engine::Collider& trigger);
    // The character's colliders each meet a gate's trigger volume: it counts at the first.
    bool IsFirstTouchOfFightGate(engine::Collider& trigger);
    // The barbell leaves the hand and flies up ahead of the end run, moving along with the character.
    void ThrowBarbellOverEndRun();
    // The end run reached its last roof panel: the barbell drops back onto the character.
    void ReturnBarbellOnMaxReward();
    void DecideEndGameMultiplier(int32_t coinMultiplier);

    engine::Ref<CharacterCore> _core;
    engine::Ref<CharacterMoveFightEnemies> _fightEnemiesMovement;
    engine::Ref<CharacterMoveFightEnemiesEnd> _fightEnemiesEndMovement;
    engine::Ref<CharacterEffectRenderer> _effectRenderer;
    engine::Ref<GroundDetection> _groundDetection;
    engine::Ref<engine::RigidBody> _rb;
    engine::Ref<engine::Collider> _lastFightGateTrigger;
    bool _isBonusRewarded = false;
    int32_t _endGameCoinMultiplier = 0;
    // The throw over the end run, waiting until the goal's throw animation lets go of the bar.
    engine::RoutineHandle _endRunThrowRoutine;
};

}  // namespace game
