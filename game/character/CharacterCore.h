// The brain of the player character, on the root of its object. Every frame it decides which
// movement mode runs and switches the modes through their flags; it reacts to what the character
// runs into (plate pickups, deadly zones and obstacles, the magnet, the barbell flying back); and it
// owns the character's life: the skin, the start of the run, death and revive. The movement modes
// move the rigid body; this behaviour only holds it still while the character is dead and places it
// when reviving.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/frame/EndGameType.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class Barbell;
class BonusPanel;
class CharacterEffectRenderer;
class CharacterMoveBalanceBeam;
class CharacterMoveFalling;
class CharacterMoveFightEnemies;
class CharacterMoveFightEnemiesEnd;
class CharacterMoveGlidingRails;
class CharacterMoveGround;
class CharacterMuscleModifier;
class DestructibleWall;
class GroundDetection;
class PlayingWindowHandler;
class RagdollActivator;
class RailDetection;
class ResultWindowHandler;

class CharacterCore : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    // How far above a revive point the character comes back.
    static constexpr float ReviveHeight = 1.5f;
    static constexpr float MagneticFieldCheckInterval = 0.04f;

    struct Fields {
        // Root of the skin models: one group per skin rarity in SkinRarity order, each holding one
        // model per skin index.
        engine::Ref<engine::Transform> charModels;
        // The attraction volume that the magnet pickup switches on.
        engine::Ref<engine::Collider> magneticCollider;
        // On while the character glides on rails.
        engine::Ref<engine::Collider> railCollider;
    };

    explicit CharacterCore(Fields fields);

    bool IsReachedGoal() const { return _isReachedGoal; }
    void SetIsReachedGoal(bool reached) { _isReachedGoal = reached; }
    // The level runs and nothing is under the character's feet.
    bool IsFalling() const { return _isFalling; }
    void SetIsFalling(bool falling) { _isFalling = falling; }
    // From death until a revive.
    bool IsDead() const { return _isDead; }
    // The barbell is in the character's hand (not thrown or lying somewhere).
    bool HasBarbell() const;
    game::Barbell* Barbell() const { return _barbell.Get(); }
    CharacterMuscleModifier* MuscleModifier() const { return _muscleModifier.Get(); }
    CharacterEffectRenderer* EffectRenderer() const { return _effectRenderer.Get(); }
    // The visible skin's, bound at each skin load.
    game::RagdollActivator* RagdollActivator() const { return _ragdollActivator.Get(); }

    // Shows the model of the saved character skin and binds its barbell and muscles.
    void LoadSkin();
    // Knocks the plate farthest from the bar's centre off the bar; nothing on an empty bar.
    void DropFarthestPlate();
    // The mode switch.
    void SetMovement();
    // The character came down on ground or rails after leaving a rail.
    void OnLandedFromRailJump();
    // Ends the run. force: the push that the ragdoll is to take as the character dies (zero: it
    // collapses where it stands). The body itself stops where it died and is out of play until the
    // revive.
    void Death(const engine::Vec3& force);
    // Brings the character back at the last revive point at or before the place of its death.
    void Revive();
    // The character ran into the wall: it breaks through by spending the wall's plates, or dies
    // against it when it carries fewer; the wall breaks either way.
    void OnCollidedDestructibleWall(DestructibleWall& wall);
    // Never ends by itself: while the character stands on a magnetic field, hands the field (the
    // one with the greatest z) the farthest plate every MagneticFieldCheckInterval seconds.
    engine::Routine LostWeightIfOnMagneticField();
    // Pays the first bonus panel the character lands on and clears the level; later ones pay nothing.
    void OnLandedBonusPanel(BonusPanel* panel);
    // The goal line: the run is over, and for a fight end the barbell is thrown up ahead while the
    // end run starts with the plates the bar carries.
    engine::Routine OnReachGoal(EndGameType endGameType);

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void OnCharSkinLoaded();
    void PlaceDefaultPlates();
    void CatchBarbell(engine::SceneObject& placedBarbell);
    // The character ran through a choice door: the door closes, the bar gains or loses plates.
    void OnEnterBinaryChoiceDoor(bool isGoodDoor, engine::Collider& trigger);
    void Magnetize();
    // The magnet's pull ends: its volume and its effect go off.
    void EndMagnet();
    // A dead character is out of play: its body is held where it died and its contact volumes are
    // off, so that no pickup, door, goal line, coin or diamond hears of it, and it hears of none of
    // them, until the revive puts it back in play. This is the one guard against a dead character's
    // contacts: course objects need no test of their own.
    void SetInPlay(bool inPlay);
    // (Re)starts the magnetic-field check, so that never two run at once.
    void StartMagneticFieldCheck();
    void StopMagneticFieldCheck();
    // Keeps the rail probe at the bar's height and depth, so that it finds rails under the bar.
    void KeepRailProbeAtBar();
    // The rail part of the mode switch; true while the rail mode runs.
    bool SetRailMovement();
    void PlayUpgradeEffect();
    void SetSpeedyWindlines(bool isEnabled);
    // Kills the character that leaned too far on a beam or slid off a rail.
    void CheckFallOff();
    // The barbell leaves the hand and flies up ahead of the end run, moving along with the character.
    void ThrowBarbellOverEndRun();
    // The end run reached its last roof panel: the barbell drops back onto the character.
    void ReturnBarbellOnMaxReward();
    // The end run is over: the result window learns what it pays.
    void HandOverEndRunMultiplier();
    // The fight gate's trigger volumes: the throw of the barbell before the gate, the start and the
    // end of the fight phase.
    void OnEnterBarbellThrowTrigger(engine::Collider& trigger);
    void OnEnterFightPhaseStartTrigger(engine::Collider& trigger);
    void OnEnterFightPhaseEndTrigger(engine::Collider& trigger);
    // The character's colliders each meet a gate's trigger volume: it counts at the first.
    bool IsFirstTouchOfFightGate(engine::Collider& trigger);

    engine::Ref<engine::Transform> _charModels;
    engine::Ref<engine::Collider> _railCollider;
    engine::Ref<engine::Collider> _magneticCollider;
    bool _isReachedGoal = false;
    bool _isFalling = false;
    engine::Ref<CharacterMoveGround> _groundMovement;
    engine::Ref<CharacterMoveFalling> _fallingMovement;
    engine::Ref<CharacterMoveGlidingRails> _glidingRailsMovement;
    engine::Ref<CharacterMoveBalanceBeam> _balanceBeamMovement;
    engine::Ref<GroundDetection> _groundDetection;
    engine::Ref<RailDetection> _railDetection;
    engine::Ref<game::Barbell> _barbell;
    engine::Ref<engine::RigidBody> _rb;
    engine::Ref<CharacterMuscleModifier> _muscleModifier;
    engine::Ref<CharacterEffectRenderer> _effectRenderer;
    engine::Ref<game::RagdollActivator> _ragdollActivator;
    engine::Ref<engine::Transform> _rightHand;
    bool _allowUserInput = false;
    bool _isDead = false;
    bool _isRailJumping = false;
    bool _isBonusRewarded = false;
    // A watched video gave the maximum weight on this visit to the home screen.
    bool _hasMaxWeightReward = false;
    // Where the character died: the revive point is chosen from here, wherever the ragdoll has gone.
    engine::Vec3 _deathPosition{0.0f};
    engine::Vec3 _defaultBarbellLocalPos{0.0f};
    engine::Vec3 _defaultBarbellLocalRot{0.0f};
    engine::RoutineHandle _magneticFieldCheckRoutine;
    // The end of the magnet's pull, pending while it draws pickups in.
    engine::RoutineHandle _magnetRoutine;
    std::vector<engine::Ref<engine::SceneObject>> _revivePoints;
    engine::Ref<CharacterMoveFightEnemiesEnd> _fightEnemiesEndMovement;
    engine::Ref<CharacterMoveFightEnemies> _fightEnemiesMovement;
    engine::Ref<engine::Collider> _lastFightGateTrigger;
    engine::Ref<ResultWindowHandler> _resultWindow;
    engine::Ref<PlayingWindowHandler> _playingWindow;
    // The throw over the end run, waiting until the goal's throw animation lets go of the bar.
    engine::RoutineHandle _endRunThrowRoutine;
};

}  // namespace game
