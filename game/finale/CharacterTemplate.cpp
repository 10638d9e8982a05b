#include "game/finale/CharacterTemplate.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/character/CharacterAnimation.h"
#include "game/character/CharacterCore.h"
#include "game/character/CharacterCourseContacts.h"
#include "game/character/CharacterEffectRenderer.h"
#include "game/character/CharacterEffects.h"
#include "game/character/CharacterMagnetism.h"
#include "game/character/CharacterMoveBalanceBeam.h"
#include "game/character/CharacterMoveFalling.h"
#include "game/character/CharacterMoveGlidingRails.h"
#include "game/character/CharacterMoveGround.h"
#include "game/character/CharacterSkinModels.h"
#include "game/character/GroundDetection.h"
#include "game/character/HumanoidAnimatorController.h"
#include "game/character/PlayerAnimationEventHandler.h"
#include "game/character/RailDetection.h"
#include "game/finale/CharacterFinale.h"
#include "game/finale/CharacterMoveFightEnemies.h"
#include "game/finale/CharacterMoveFightEnemiesEnd.h"
#include "game/frame/LayerNo.h"
#include "game/frame/TagName.h"

namespace game {
namespace {

constexpr float BodyRadius = 0.35f;
constexpr float BodyHeight = 1.8f;
// A little larger than the body, so that what the character runs into meets this volume first.
constexpr float ReachRadius = 0.55f;
constexpr float ReachHeight = 2.1f;
// Wide enough to draw in pickups from both edges of the track.
constexpr float MagnetRadius = 5.0f;
// The rail probe spans the bar of a character of the starting size (the bar models are 4.8 long),
// over the hands' height; the core keeps it at the bar's height as the body grows. Its sweep starts
// a little above the bar, so that a bar resting on the rails still finds them, and reaches far
// enough down for the bar of the strongest character to catch rails laid for the weakest.
constexpr float BarHalfLength = 2.4f;
constexpr float StartingBarHeight = 2.02f;
constexpr float RailProbeLift = 0.5f;
// While gliding, the volume around the bar and its plates meets what hangs over the rails.
constexpr float RailReachRadius = 0.35f;
// The lean of the body on a balance beam: some drag, so that a lean does not run away at once.
constexpr float LeanAngularDrag = 1.0f;

// The probe that finds rails under the bar, with its volume for what the bar meets on them.
engine::Collider& BuildRailProbe(engine::SceneObject& root) {
    engine::SceneObject& probe = root.CreateChild("RailDetection");
    probe.SetLayer(LayerNo::PLAYER);
    probe.GetTransform().SetLocalPosition({0.0f, StartingBarHeight, 0.0f});
    engine::SceneObject& left = probe.CreateChild("RayPointLeft");
    left.GetTransform().SetLocalPosition({-BarHalfLength, RailProbeLift, 0.0f});
    engine::SceneObject& right = probe.CreateChild("RayPointRight");
    right.GetTransform().SetLocalPosition({BarHalfLength, RailProbeLift, 0.0f});
    auto& reach = probe.AddComponent<engine::CapsuleCollider>(
        RailReachRadius, 2.0f * (BarHalfLength + RailReachRadius), engine::CapsuleCollider::Axis::X);
    reach.SetTrigger(true);
    reach.SetEnabled(false);
    RailDetection::Fields fields;
    fields.rayPointLeft = &left.GetTransform();
    fields.rayPointRight = &right.GetTransform();
    probe.AddComponent<RailDetection>(std::move(fields));
    return reach;
}

void BuildCharacter(engine::SceneObject& root) {
    root.SetTag(TagName::PLAYER);
    root.SetLayer(LayerNo::PLAYER);

    auto& body = root.AddComponent<engine::RigidBody>();
    body.SetFreezeRotation(glm::bvec3{true});
    // Swept, so that a fast fall lands on the ground instead of passing through it.
    body.SetDetection(engine::CollisionDetection::Continuous);
    auto& solid = root.AddComponent<engine::CapsuleCollider>(BodyRadius, BodyHeight);
    solid.SetCenter({0.0f, BodyHeight * 0.5f, 0.0f});
    // Driven by setting its velocity, so nothing may rub speed off it.
    solid.SetFriction(0.0f);
    auto& reach = root.AddComponent<engine::CapsuleCollider>(ReachRadius, ReachHeight);
    reach.SetCenter({0.0f, ReachHeight * 0.5f, 0.0f});
    reach.SetTrigger(true);

    root.CreateChild("GroundDetection").AddComponent<GroundDetection>();

    engine::SceneObject& magnet = root.CreateChild("MagneticArea");
    magnet.SetTag(TagName::MAGNETIC_AREA);
    // Off the player layer, so that coins and the magnet pickup do not take it for the character.
    magnet.SetLayer(LayerNo::IGNORE_RAYCAST);
    magnet.GetTransform().SetLocalPosition({0.0f, BodyHeight * 0.5f, 0.0f});
    magnet.AddComponent<engine::RigidBody>().SetKinematic(true);
    auto& attraction = magnet.AddComponent<engine::SphereCollider>(MagnetRadius);
    attraction.SetTrigger(true);
    attraction.SetEnabled(false);

    engine::Collider& railReach = BuildRailProbe(root);

    engine::SceneObject& models = root.CreateChild("CharModels");
    // One animator for every skin, so that whichever skin is shown moves.
    models.AddComponent<engine::Animator>(HumanoidAnimatorController());
    models.AddComponent<PlayerAnimationEventHandler>();
    BuildCharacterSkinModels(models);
    // The models lean about the running direction on a beam, pinned to the root at the feet.
    auto& lean = models.AddComponent<engine::RigidBody>();
    lean.SetUseGravity(false);
    lean.SetFreezePosition(glm::bvec3{true});
    lean.SetFreezeRotation({true, true, false});
    lean.SetAngularDrag(LeanAngularDrag);

    // The core first: it subscribes before the modes and the muscles below it, and switches the
    // modes before they move in each frame.
    root.AddComponent<CharacterCore>(CharacterCore::Fields{&models.GetTransform(), &railReach});
    root.AddComponent<CharacterCourseContacts>();
    root.AddComponent<CharacterMagnetism>(CharacterMagnetism::Fields{&attraction});
    root.AddComponent<CharacterFinale>();
    root.AddComponent<CharacterMoveGround>();
    root.AddComponent<CharacterMoveFalling>();
    root.AddComponent<CharacterMoveGlidingRails>();
    root.AddComponent<CharacterMoveBalanceBeam>(
        CharacterMoveBalanceBeam::Fields{&models.GetTransform(), &lean});
    root.AddComponent<CharacterMoveFightEnemies>();
    root.AddComponent<CharacterMoveFightEnemiesEnd>();
    root.AddComponent<CharacterEffectRenderer>(BuildCharacterEffects(root));
    // After the core, so that it reads the modes the core switched in the same frame.
    root.AddComponent<CharacterAnimation>();
}

}  // namespace

const engine::ObjectTemplate& CharacterTemplate() {
    static const engine::ObjectTemplate character("Character", &BuildCharacter);
    return character;
}

const engine::ObjectTemplate& AdCreativeCharacterTemplate() {
    static const engine::ObjectTemplate character("CharacterFB", &BuildCharacter);
    return character;
}

LevelPiece CharacterPiece() {
    return LevelPiece("Character", {},
                      [](engine::SceneObject& root, const PieceFields&) { CharacterTemplate().Build(root); });
}

}  // namespace game
