// The humanoid body of low-poly primitives that the character skins and the enemies share, so that
// every figure poses, swells and falls the same way. The builder makes the parts (every figure has
// the same names, below), a kinematic rigid body with a collider on every bone and joints between
// the bones for the ragdoll (unless it is built without), and a HumanoidPoseDriver that poses the parts from
// the nearest engine::Animator on the model or above it. When no object above the model carries an animator,
// the model gets its own, playing HumanoidAnimatorController(); the character puts one on the
// parent of all its skins instead, so that one animator drives whichever skin is shown.
//
// The parts, feet at the model's origin, facing +z:
//   Hips
//     LeftLeg > LeftShin > LeftShoe,  RightLeg > RightShin > RightShoe
//     Torso
//       Head (> HeadBandRing, HeadBand with the muscles' growing tails, when the look has a band)
//       LeftArm > LeftForearm > LeftHand,  RightArm > RightForearm > RightHand
// Built in the carrying pose: both arms raised so that the hands meet over the head.
//
// What a template adds itself: anything held in a hand (the character's barbell goes into
// RightHand), a CharacterMuscleModifier over `swellingMeshes` where the figure grows, and a
// RagdollActivator on the model where the figure is to fall as a ragdoll (without one the bones
// stay kinematic and follow the pose).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/frame/LayerNo.h"

namespace game {

// The flat materials a figure wears; `band` is optional (no head band without it).
struct HumanoidLook {
    std::shared_ptr<engine::Material> skin;
    std::shared_ptr<engine::Material> top;
    std::shared_ptr<engine::Material> pants;
    std::shared_ptr<engine::Material> shoes;
    std::shared_ptr<engine::Material> band;
};

// What the builder made that templates build on.
struct HumanoidFigureParts {
    // Every mesh whose blend shape 0 is the muscle shape, the torso's first.
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> swellingMeshes;
    engine::Ref<engine::SkinnedMeshRenderer> torsoMesh;
    // The head band's knot; null without a band.
    engine::Ref<engine::Transform> headBand;
    engine::Ref<engine::Transform> leftHand;
    engine::Ref<engine::Transform> rightHand;
};

// Where the hands of a figure in the carrying pose meet, above the feet.
inline constexpr float HumanoidHandsHeight = 2.02f;

// A figure that never falls (an audience) needs no bones.
inline constexpr int NoRagdoll = -1;

// ragdollLayer: the physics layer of the bones' colliders (LayerNo::PLAYER_RAGDOLL or
// LayerNo::ENEMY_RAGDOLL), which meet only what a body comes to rest on (ground, beams, rails,
// panels); NoRagdoll for none.
HumanoidFigureParts BuildHumanoidFigure(engine::SceneObject& model, const HumanoidLook& look,
                                        int ragdollLayer = LayerNo::PLAYER_RAGDOLL);

}  // namespace game
