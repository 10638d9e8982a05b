// Builds low-poly meshes face by face: flat-shaded (each face has its own vertices and the face's
// normal), wound so that the cross product of a triangle's edges (b - a) x (c - a) points out of
// the solid. The engine's primitives and the game's own procedural meshes are made with it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

// One point of a lathe profile: the distance from the Y axis at a height.
struct ProfilePoint {
    float radius;
    float y;
};

class FlatMeshBuilder {
public:
    explicit FlatMeshBuilder(std::string name);

    // A convex (or, from its first corner, star-shaped) planar polygon. Its winding is turned so
    // that its normal agrees with `outward`. Repeated corners are dropped; what is left of a
    // degenerate polygon is skipped.
    void Polygon(std::vector<Vec3> corners, const Vec3& outward);
    // Turns a profile around the Y axis in `segments` steps, the solid on the axis side of the
    // path. An open path gets a flat cap at each end that does not sit on the axis; a closed path
    // joins its last point to its first. Width and depth scale the X and Z of the result. A profile
    // of fewer than two points, or fewer than three segments, adds nothing.
    void Lathe(const std::vector<ProfilePoint>& profile, int segments, bool closed, float scaleX = 1.0f,
               float scaleZ = 1.0f);

    std::shared_ptr<Mesh> Finish();

private:
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

// Appends an arc of `steps` steps from angle `from` to `to` (0 is the bottom pole, pi the top)
// around a centre height to a profile; `stretchY` makes it taller than wide.
void AppendArc(std::vector<ProfilePoint>& profile, float radius, float centreY, float from, float to,
               int steps, float stretchY = 1.0f);

}  // namespace engine
