// The basic low-poly solids, flat-shaded and wound outwards as FlatMeshBuilder makes them. Round
// shapes stand on the Y axis, centred on the origin unless told otherwise. Sizes and counts are
// taken as MeshSizes describes.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine::primitives {

// Centred, with edges of the given lengths.
std::shared_ptr<Mesh> Box(const Vec3& size = Vec3{1.0f});
// A single face up (+Y) in the XZ plane; seen from below it is culled.
std::shared_ptr<Mesh> Plane(const Vec2& size = Vec2{10.0f});
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 12, int rings = 8);
std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 12);
// `height` is end to end, caps included (at least twice the radius).
std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 12);
// A toothed wheel: `teeth` trapezoid teeth standing `toothDepth` out of a disc of radius
// `radius - toothDepth`.
std::shared_ptr<Mesh> Gear(float radius = 1.0f, float toothDepth = 0.2f, float thickness = 0.3f,
                           int teeth = 12);
// A cut stone: a flat table on top, a crown down to the girdle at `radius`, and a pointed pavilion
// below; `height` from point to table.
std::shared_ptr<Mesh> Gem(float radius = 0.5f, float height = 0.8f, int facets = 8);

}  // namespace engine::primitives
