#include "engine/gfx/EffectGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ParticleEffect.h"
#include "engine/render/Trail.h"

namespace engine::gfx {
namespace {

// `right` and `up` are half extents, so the square spans twice their length. Its two triangles
// share the diagonal from a to c.
void Square(const Vec3& centre, const Vec3& right, const Vec3& up, const Color& color,
            std::vector<EffectVertex>& out) {
    const EffectVertex a{centre - right - up, color, {-1.0f, -1.0f}};
    const EffectVertex b{centre + right - up, color, {1.0f, -1.0f}};
    const EffectVertex c{centre + right + up, color, {1.0f, 1.0f}};
    const EffectVertex d{centre - right + up, color, {-1.0f, 1.0f}};
    out.insert(out.end(), {a, b, c, a, c, d});
}

}  // namespace

int AppendParticles(const std::vector<const ParticleEffect*>& effects, const Mat4& view,
                    std::vector<EffectVertex>& out, float share) {
    share = std::clamp(share, 0.0f, 1.0f);
    // Particle i is drawn when the running count of i * share steps up at it.
    const auto kept = [share](size_t i) {
        return i == 0 ||
               std::floor(static_cast<float>(i) * share) != std::floor(static_cast<float>(i - 1) * share);
    };
    struct Placed {
        const ParticleEffect* effect;
        const Particle* particle;
        float depth;
    };
    std::vector<Placed> placed;
    for (const ParticleEffect* effect : effects) {
        const auto& particles = effect->Particles();
        for (size_t i = 0; i < particles.size(); ++i) {
            if (kept(i)) {
                placed.push_back({effect, &particles[i], -(view * Vec4{particles[i].position, 1.0f}).z});
            }
        }
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.depth > b.depth; });
    const Vec3 right{view[0][0], view[1][0], view[2][0]};
    const Vec3 up{view[0][1], view[1][1], view[2][1]};
    out.reserve(out.size() + placed.size() * 6);
    int drawn = 0;
    for (const Placed& item : placed) {
        if (item.depth <= 0.0f) {
            continue;
        }
        const float half = item.effect->SizeOf(*item.particle) * 0.5f;
        Square(item.particle->position, right * half, up * half, item.effect->ColorOf(*item.particle), out);
        ++drawn;
    }
    return drawn;
}

void AppendTrails(const std::vector<const Trail*>& trails, double now, const Vec3& cameraPosition,
                  std::vector<EffectVertex>& out) {
    for (const Trail* trail : trails) {
        const std::vector<TrailPoint> ribbon = trail->Ribbon();
        const size_t count = ribbon.size();
        if (count < 2) {
            continue;
        }
        std::vector<EffectVertex> left(count);
        std::vector<EffectVertex> right(count);
        // Used only while no earlier point has given a usable side.
        Vec3 lastSide{0.0f, 1.0f, 0.0f};
        for (size_t i = 0; i < count; ++i) {
            // The direction runs from the previous point to the next, held to the ends of the
            // ribbon. With three points, the first uses 1 - 0, the middle 2 - 0 and the last 2 -
            // 1.
            const Vec3 along =
                ribbon[std::min(i + 1, count - 1)].position - ribbon[i == 0 ? 0 : i - 1].position;
            Vec3 side = glm::cross(along, cameraPosition - ribbon[i].position);
            const float length = glm::length(side);
            // Seen end on, or where two points coincide, the band keeps the turn it had.
            side = length > 1e-6f ? side / length : lastSide;
            lastSide = side;
            const double age = now - ribbon[i].time;
            const Vec3 offset = side * (trail->WidthAt(age) * 0.5f);
            const Color color = trail->ColorAt(age);
            left[i] = {ribbon[i].position - offset, color, {}};
            right[i] = {ribbon[i].position + offset, color, {}};
        }
        // Neighbouring quads share their edge points, so the band has no gaps at bends; n points
        // give 6 * (n - 1) vertices.
        for (size_t i = 0; i + 1 < count; ++i) {
            out.insert(out.end(), {left[i], right[i], right[i + 1], left[i], right[i + 1], left[i + 1]});
        }
    }
}

}  // namespace engine::gfx
