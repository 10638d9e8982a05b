// Builds the camera-facing triangles of particles and trails on the CPU, in world space, ready for
// one unlit, blended draw each.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class ParticleEffect;
class Trail;
}  // namespace engine

namespace engine::gfx {

struct EffectVertex {
    Vec3 position{0.0f};
    Color color{};
    // Where the vertex sits on a round sprite, from (-1, -1) to (1, 1); (0, 0) all over a band.
    Vec2 corner{0.0f};
};

// Two triangles per particle, facing the camera of `view`, sorted far to near over all the effects.
// Only `share` (0 to 1) of each effect's particles is drawn, spread evenly over them, and never
// fewer than one, so a thinned fountain still plays; it returns how many particles it drew.
int AppendParticles(const std::vector<const ParticleEffect*>& effects, const Mat4& view,
                    std::vector<EffectVertex>& out, float share = 1.0f);
// A band along each trail, turned to face the camera at `cameraPosition`; `now` is the game time
// that ages the points.
void AppendTrails(const std::vector<const Trail*>& trails, double now, const Vec3& cameraPosition,
                  std::vector<EffectVertex>& out);

}  // namespace engine::gfx
