// The meshes of the stylised humanoid, each pivoted where it joins the body. The parts that grow
// with the character carry blend shape 0, MUSCLE_SHAPE, which at full weight moves their surface
// `muscle` units out, evenly (see engine::AddSwellShape): the muscle modifier drives it by index.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace game {

inline constexpr std::string_view MUSCLE_SHAPE = "Muscle";

// How finely a part is cut: in full for figures near the camera, or coarser, with the same outline
// and shapes, for figures so far away that a part covers only a few pixels (Distant: fewer steps
// along the part; Far, for parts a pixel or two across: fewer around it as well).
enum class HumanoidDetail { Full, Distant, Far };

// A tapered eight-sided trunk, hips at the origin and shoulders at the top; size is the shoulder
// width, the height and the depth.
// It has no coarser cuts: its eight sides are its outline.
std::shared_ptr<engine::Mesh> TorsoMesh(const engine::Vec3& size = {0.6f, 0.8f, 0.35f}, float muscle = 0.1f);
// A slightly tall ball whose bottom (the neck) is at the origin.
std::shared_ptr<engine::Mesh> HeadMesh(float radius = 0.18f, float muscle = 0.02f,
                                       HumanoidDetail detail = HumanoidDetail::Full);
// A tapered rounded limb hanging from the origin (the joint) down to -length.
std::shared_ptr<engine::Mesh> LimbMesh(float length = 0.4f, float topRadius = 0.08f,
                                       float bottomRadius = 0.06f, float muscle = 0.06f,
                                       HumanoidDetail detail = HumanoidDetail::Full);

}  // namespace game
