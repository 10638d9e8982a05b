// The brain of the player character, on the root of its object. Every frame it decides which
// movement mode is current and lets exactly that mode's mover move; it hands what the character runs
// into to one route per kind of contact, from a table that its neighbours on the root fill
// (CharacterCourseContacts, CharacterMagnetism, CharacterFinale) besides its own routes (deadly
// zones and obstacles, the barbell flying back); and it owns the character's life: the skin, the
// start of the run, death, revive and the arrival at the goal. The movers move the rigid body; this behaviour
// only holds it still while the character is dead and places it when reviving.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/character/MovementMode.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class Barbell;
class CharacterEffectRenderer;
class CharacterMagnetism;
class CharacterMover;
class CharacterMuscleModifier;
class GroundDetection;
class RagdollActivator;
class RailDetection;

class CharacterCore : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    // How far above a revive point the character comes back.
    static constexpr float ReviveHeight = 1.5f;

    struct Fields {
        // Root of the skin models: one group per skin rarity in SkinRarity order, each holding one
        // model per skin index.
        engine::Ref<engine::Transform> charModels;
        // On while the character glides on rails.
        engine::Ref<engine::Collider> railCollider;
    };

    // What the character does when it runs into a trigger volume; other: the volume's collider.
    using ContactHandler = std::function<void(engine::Collider& other)>;

    explicit CharacterCore(Fields fields);

    // The current movement mode; its mover is the only one that moves.
    MovementMode Mode() const { return _mode; }
    // The one place where the mode changes. Every frame's mode switch goes through it, and so do
    // the fight and the end run, which hold their modes from their start until they end them.
    void SetMode(MovementMode mode);

    // A contact with a volume on `layer` goes to the handler, before the route of the volume's tag.
    // One route per layer and one per tag: a later route for the same key replaces the earlier.
    void RouteLayerContact(int layer, ContactHandler handler);
    void RouteTagContact(const std::string& tag, ContactHandler handler);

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
    // The root of the skin models, which leans on beams and turns on a bonus panel.
    engine::Transform* CharModels() const { return _fields.charModels.Get(); }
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
    // The goal line: the run is over, the player's control ends and the magnets no longer pull.
    void ReachGoal();

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void RouteOwnContacts();
    void OnCharSkinLoaded();
    void PlaceDefaultPlates();
    void CatchBarbell(engine::SceneObject& placedBarbell);
    // A dead character is out of play: its body is held where it died and its contact volumes are
    // off, so that no pickup, door, goal line, coin or diamond hears of it, and it hears of none of
    // them, until the revive puts it back in play. This is the one guard against a dead character's
    // contacts: course objects need no test of their own.
    void SetInPlay(bool inPlay);
    // Keeps the rail probe at the bar's height and depth, so that it finds rails under the bar.
    void KeepRailProbeAtBar();
    // The rail part of the mode switch: the events of getting onto and off the rails.
    void FollowRails(bool onRail);
    void PlayUpgradeEffect();
    void SetSpeedyWindlines(bool isEnabled);
    // Kills the character that leaned too far on a beam or slid off a rail.
    void CheckFallOff();

    Fields _fields;
    bool _isReachedGoal = false;
    bool _isFalling = false;
    MovementMode _mode = MovementMode::None;
    std::vector<engine::Ref<CharacterMover>> _movers;
    std::unordered_map<int, ContactHandler> _layerRoutes;
    std::unordered_map<std::string, ContactHandler> _tagRoutes;
    engine::Ref<GroundDetection> _groundDetection;
    engine::Ref<RailDetection> _railDetection;
    engine::Ref<game::Barbell> _barbell;
    engine::Ref<engine::RigidBody> _rb;
    engine::Ref<CharacterMagnetism> _magnetism;
    engine::Ref<CharacterMuscleModifier> _muscleModifier;
    engine::Ref<CharacterEffectRenderer> _effectRenderer;
    engine::Ref<game::RagdollActivator> _ragdollActivator;
    engine::Ref<engine::Transform> _rightHand;
    bool _allowUserInput = false;
    bool _isDead = false;
    bool _isRailJumping = false;
    // A watched video gave the maximum weight on this visit to the home screen.
    bool _hasMaxWeightReward = false;
    // Where the character died: the revive point is chosen from here, wherever the ragdoll has gone.
    engine::Vec3 _deathPosition{0.0f};
    engine::Vec3 _defaultBarbellLocalPos{0.0f};
    engine::Vec3 _defaultBarbellLocalRot{0.0f};
    std::vector<engine::Ref<engine::SceneObject>> _revivePoints;
};

}  // namespace game
