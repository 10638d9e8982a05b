// The end run after the goal line: the character dashes on under the row of roof panels, steering
// as on the ground, and collects the coin multipliers of the bonus enemies it blows away. Its
// strength is the share of the most plates it brought to the goal, in tenths; every roof panel it
// passes costs a tenth and shrinks its muscles to what is left, and when nothing is left it stops
// under that panel and the level is won. Reaching the last panel with strength to spare is the
// maximum reward: it runs faster to the finish line and walks to the centre of the audience stand.
// Where bonus panels follow the goal line, the run stops on the first panel it lands on.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/physics/RigidBody.h"
#include "engine/routine/Routine.h"
#include "game/character/CharacterMover.h"
#include "game/character/GroundDetection.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class BonusRoofPanel;
class CharacterCore;
class CharacterMuscleModifier;

class CharacterMoveFightEnemiesEnd : public CharacterMover, public IEventSubscribable<GameEventType> {
public:
    // The strength steps: a tenth of the most plates each.
    static constexpr int32_t RateSteps = 10;
    static constexpr float StandWalkSeconds = 1.5f;
    // The character stands in the middle of the stand this long before the level is won.
    static constexpr float CelebrationSeconds = 1.0f;

    CharacterMoveFightEnemiesEnd() : CharacterMover(MovementMode::EndRun) {}

    // The sum of the multipliers of the bonus enemies blown away in this end run.
    int32_t TotalCoinMultiplier = 0;

    // Starts the end run with the plates on the bar: the strength is muscleValue / MuscleValueMax
    // rounded down to a tenth and kept within 0.1 and 1.
    void Simulate(int muscleValue);
    // The character passed under a roof panel.
    void OnEnterBonusTrigger(BonusRoofPanel& bonusPanel);
    // Holds the end-run mode, or leaves it if it runs; leaving also stops the body dead.
    void SetMove(bool canMove);
    // Past the finish line: the character walks to the centre of the stand, and the level is won.
    engine::Routine OnReachFinishPos();

    // The strength left, 0 to 1 in steps of exactly 0.1.
    float CollectedPlateRate() const { return static_cast<float>(_collectedPlateRate) / RateSteps; }
    bool IsReachMaxReward() const { return _isReachMaxReward; }

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<CharacterCore> _core;
    engine::Ref<engine::RigidBody> _rb;
    engine::Ref<GroundDetection> _groundDetection;
    engine::Ref<CharacterMuscleModifier> _muscleModifier;
    // In tenths, so that taking a tenth away ten times from the whole leaves exactly nothing.
    int32_t _collectedPlateRate = 0;
    bool _isReachMaxReward = false;
    // The character's colliders each meet a panel's trigger: the panel counts at the first.
    engine::Ref<BonusRoofPanel> _lastPanel;
};

}  // namespace game
