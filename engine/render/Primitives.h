// Procedural low-poly meshes for the game's look: flat-shaded (each face has its own vertices and
// the face's normal), wound so that the cross product of a triangle's edges (b - a) x (c - a)
// points out of the solid. Round shapes stand on the Y axis, centred on the origin unless told
// otherwise. The humanoid parts carry blend shape 0, "Muscle", which at full weight moves every
// vertex `muscle` units out along the surface's smooth normal (shared corners move together, so the
// faces never part).
//
// Sizes below a small minimum are raised to it, counts are kept within sensible bounds, and a value
// that is not a finite number takes the default.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine::primitives {

inline constexpr std::string_view MuscleShape = "Muscle";

// Centred, with edges of the given lengths.
std::shared_ptr<Mesh> Box(const Vec3& size = Vec3{1.0f});
// A single face up (+Y) in the XZ plane; seen from below it is culled.
std::shared_ptr<Mesh> Plane(const Vec2& size = Vec2{10.0f});
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 12, int rings = 8);
std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 12);
// `height` is end to end, caps included (at least twice the radius).
std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 12);
// A flat ring: a disc `thickness` thick with a round hole (a weight plate).
std::shared_ptr<Mesh> PlateDisc(float outerRadius = 0.5f, float innerRadius = 0.1f, float thickness = 0.1f,
                                int segments = 20);
// A toothed wheel: `teeth` trapezoid teeth standing `toothDepth` out of a disc of radius
// `radius - toothDepth`.
std::shared_ptr<Mesh> Gear(float radius = 1.0f, float toothDepth = 0.2f, float thickness = 0.3f,
                           int teeth = 12);
// A cut stone: a flat table on top, a crown down to the girdle at `radius`, and a pointed pavilion
// below; `height` from point to table.
std::shared_ptr<Mesh> Gem(float radius = 0.5f, float height = 0.8f, int facets = 8);

// Humanoid parts, each pivoted where it joins the body.
// A tapered eight-sided trunk, hips at the origin and shoulders at the top; size is the shoulder
// width, the height and the depth.
std::shared_ptr<Mesh> Torso(const Vec3& size = {0.6f, 0.8f, 0.35f}, float muscle = 0.1f);
// A slightly tall ball whose bottom (the neck) is at the origin.
std::shared_ptr<Mesh> Head(float radius = 0.18f, float muscle = 0.02f);
// A tapered rounded limb hanging from the origin (the joint) down to -length.
std::shared_ptr<Mesh> Limb(float length = 0.4f, float topRadius = 0.08f, float bottomRadius = 0.06f,
                           float muscle = 0.06f);

}  // namespace engine::primitives
