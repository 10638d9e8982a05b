#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>
#include <vector>

namespace engine::primitives {
namespace {

constexpr float MinSize = 1e-3f;
constexpr float Turn = 2.0f * std::numbers::pi_v<float>;

float Size(float value, float fallback) {
    return std::isfinite(value) ? std::max(value, MinSize) : fallback;
}

float Amount(float value, float fallback) {
    return std::isfinite(value) ? std::max(value, 0.0f) : fallback;
}

// Gathers flat faces: each polygon gets vertices of its own with the polygon's normal.
class FlatBuilder {
public:
    explicit FlatBuilder(std::string name) { mesh_->name = std::move(name); }

    // A convex (or, from its first corner, star-shaped) planar polygon. Its winding is turned so
    // that its normal agrees with `outward`. Repeated corners are dropped; what is left of a
    // degenerate polygon is skipped.
    void Polygon(std::vector<Vec3> corners, const Vec3& outward) {
        corners.erase(std::unique(corners.begin(), corners.end(),
                                  [](const Vec3& a, const Vec3& b) { return glm::distance(a, b) < 1e-7f; }),
                      corners.end());
        while (corners.size() > 1 && glm::distance(corners.front(), corners.back()) < 1e-7f) {
            corners.pop_back();
        }
        if (corners.size() < 3) {
            return;
        }
        Vec3 normal{0.0f};
        for (size_t i = 0; i < corners.size(); ++i) {
            normal += glm::cross(corners[i] - corners[0], corners[(i + 1) % corners.size()] - corners[0]);
        }
        if (glm::length(normal) < 1e-12f) {
            return;
        }
        if (glm::dot(normal, outward) < 0.0f) {
            std::reverse(corners.begin(), corners.end());
            normal = -normal;
        }
        normal = glm::normalize(normal);
        const auto first = static_cast<uint32_t>(mesh_->positions.size());
        for (const Vec3& corner : corners) {
            mesh_->positions.push_back(corner);
            mesh_->normals.push_back(normal);
        }
        for (uint32_t i = 1; i + 1 < corners.size(); ++i) {
            mesh_->indices.insert(mesh_->indices.end(), {first, first + i, first + i + 1});
        }
    }

    // Blend shape 0: every vertex out along the smooth normal of its position by `distance`.
    void AddMuscleShape(float distance) {
        using Key = std::tuple<float, float, float>;
        std::map<Key, Vec3> smooth;
        const auto keyOf = [](const Vec3& p) { return Key{p.x, p.y, p.z}; };
        for (size_t v = 0; v < mesh_->positions.size(); ++v) {
            smooth[keyOf(mesh_->positions[v])] += mesh_->normals[v];
        }
        BlendShape shape{std::string(MuscleShape), {}, {}};
        shape.deltaPositions.reserve(mesh_->positions.size());
        for (const Vec3& position : mesh_->positions) {
            const Vec3 sum = smooth[keyOf(position)];
            const float length = glm::length(sum);
            shape.deltaPositions.push_back(length > 0.0f ? sum / length * distance : Vec3{0.0f});
        }
        mesh_->blendShapes.push_back(std::move(shape));
    }

    std::shared_ptr<Mesh> Finish() { return std::move(mesh_); }

private:
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

struct ProfilePoint {
    float radius;
    float y;
};

// Turns a profile (radius, height) around the Y axis, the solid on the axis side of the path.
// An open path gets a flat cap at each end that does not sit on the axis; a closed path joins its
// last point to its first. Width and depth scale the X and Z of the result.
void Lathe(FlatBuilder& builder, const std::vector<ProfilePoint>& profile, int segments, bool closed,
           float scaleX = 1.0f, float scaleZ = 1.0f) {
    std::vector<std::vector<Vec3>> rings;
    for (const ProfilePoint& point : profile) {
        std::vector<Vec3>& ring = rings.emplace_back();
        for (int s = 0; s < segments; ++s) {
            const float angle = Turn * static_cast<float>(s) / static_cast<float>(segments);
            ring.push_back(
                {point.radius * std::cos(angle) * scaleX, point.y, point.radius * std::sin(angle) * scaleZ});
        }
    }
    const size_t count = profile.size();
    const size_t spans = closed ? count : count - 1;
    for (size_t p = 0; p < spans; ++p) {
        const size_t q = (p + 1) % count;
        // The path's outward side: its direction turned a quarter towards the outside.
        const float rise = profile[q].y - profile[p].y;
        const float widen = profile[q].radius - profile[p].radius;
        for (int s = 0; s < segments; ++s) {
            const int t = (s + 1) % segments;
            const float angle = Turn * (static_cast<float>(s) + 0.5f) / static_cast<float>(segments);
            const Vec3 radial{std::cos(angle) * scaleZ, 0.0f, std::sin(angle) * scaleX};
            const Vec3 outward = radial * rise - Vec3{0.0f, widen, 0.0f};
            builder.Polygon({rings[p][s], rings[p][t], rings[q][t], rings[q][s]}, outward);
        }
    }
    if (!closed) {
        if (profile.front().radius > 0.0f) {
            builder.Polygon(rings.front(), {0.0f, -1.0f, 0.0f});
        }
        if (profile.back().radius > 0.0f) {
            builder.Polygon(rings.back(), {0.0f, 1.0f, 0.0f});
        }
    }
}

// A half circle of `rings` steps from angle `from` to `to` (0 is the bottom pole, pi the top) around
// a centre height, appended to a profile.
void AppendArc(std::vector<ProfilePoint>& profile, float radius, float centreY, float from, float to,
               int steps, float stretchY = 1.0f) {
    for (int i = 0; i <= steps; ++i) {
        const float angle = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        const float reach = radius * std::sin(angle);
        // The poles sit exactly on the axis, so that their faces close up into a point.
        profile.push_back(
            {reach < radius * 1e-5f ? 0.0f : reach, centreY - radius * std::cos(angle) * stretchY});
    }
}

int Segments(int segments, int fallback) {
    return segments > 0 ? std::clamp(segments, 3, 128) : fallback;
}

}  // namespace

std::shared_ptr<Mesh> Box(const Vec3& size) {
    const Vec3 h = Vec3{Size(size.x, 1.0f), Size(size.y, 1.0f), Size(size.z, 1.0f)} * 0.5f;
    FlatBuilder builder("Box");
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (float side : {-1.0f, 1.0f}) {
            std::vector<Vec3> corners;
            for (const Vec2& square :
                 {Vec2{-1.0f, -1.0f}, Vec2{1.0f, -1.0f}, Vec2{1.0f, 1.0f}, Vec2{-1.0f, 1.0f}}) {
                Vec3 corner;
                corner[axis] = side * h[axis];
                corner[u] = square.x * h[u];
                corner[v] = square.y * h[v];
                corners.push_back(corner);
            }
            Vec3 outward{0.0f};
            outward[axis] = side;
            builder.Polygon(std::move(corners), outward);
        }
    }
    return builder.Finish();
}

std::shared_ptr<Mesh> Plane(const Vec2& size) {
    const float x = Size(size.x, 10.0f) * 0.5f;
    const float z = Size(size.y, 10.0f) * 0.5f;
    FlatBuilder builder("Plane");
    builder.Polygon({{-x, 0.0f, -z}, {x, 0.0f, -z}, {x, 0.0f, z}, {-x, 0.0f, z}}, {0.0f, 1.0f, 0.0f});
    return builder.Finish();
}

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
    radius = Size(radius, 0.5f);
    rings = rings > 0 ? std::clamp(rings, 2, 64) : 8;
    std::vector<ProfilePoint> profile;
    AppendArc(profile, radius, 0.0f, 0.0f, std::numbers::pi_v<float>, rings);
    FlatBuilder builder("Sphere");
    Lathe(builder, profile, Segments(segments, 12), false);
    return builder.Finish();
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
    radius = Size(radius, 0.5f);
    const float h = Size(height, 1.0f) * 0.5f;
    FlatBuilder builder("Cylinder");
    Lathe(builder, {{radius, -h}, {radius, h}}, Segments(segments, 12), false);
    return builder.Finish();
}

std::shared_ptr<Mesh> Capsule(float radius, float height, int segments) {
    radius = Size(radius, 0.5f);
    const float half = std::max(Size(height, 2.0f) * 0.5f, radius);
    segments = Segments(segments, 12);
    const int steps = std::max(2, segments / 4);
    constexpr float Pi = std::numbers::pi_v<float>;
    std::vector<ProfilePoint> profile;
    AppendArc(profile, radius, -(half - radius), 0.0f, Pi * 0.5f, steps);
    AppendArc(profile, radius, half - radius, Pi * 0.5f, Pi, steps);
    if (half - radius < MinSize) {
        // No straight part: the two equators coincide.
        profile.erase(profile.begin() + steps + 1);
    }
    FlatBuilder builder("Capsule");
    Lathe(builder, profile, segments, false);
    return builder.Finish();
}

std::shared_ptr<Mesh> PlateDisc(float outerRadius, float innerRadius, float thickness, int segments) {
    outerRadius = Size(outerRadius, 0.5f);
    innerRadius = std::clamp(Amount(innerRadius, 0.1f), MinSize, outerRadius * 0.95f);
    const float h = Size(thickness, 0.1f) * 0.5f;
    FlatBuilder builder("PlateDisc");
    Lathe(builder, {{outerRadius, -h}, {outerRadius, h}, {innerRadius, h}, {innerRadius, -h}},
          Segments(segments, 20), true);
    return builder.Finish();
}

std::shared_ptr<Mesh> Gear(float radius, float toothDepth, float thickness, int teeth) {
    radius = Size(radius, 1.0f);
    toothDepth = std::clamp(Amount(toothDepth, 0.2f), MinSize, radius * 0.9f);
    const float h = Size(thickness, 0.3f) * 0.5f;
    teeth = teeth > 0 ? std::clamp(teeth, 3, 256) : 12;
    const float root = radius - toothDepth;
    // The outline by increasing angle: for each tooth a root corner, two tip corners, a root corner,
    // then the gap to the next tooth.
    std::vector<Vec3> outline;
    const float pitch = Turn / static_cast<float>(teeth);
    for (int t = 0; t < teeth; ++t) {
        const float start = pitch * static_cast<float>(t);
        // (share of the pitch, distance from the centre)
        for (const Vec2& corner :
             {Vec2{0.0f, root}, Vec2{0.12f, radius}, Vec2{0.38f, radius}, Vec2{0.5f, root}}) {
            const float angle = start + pitch * corner.x;
            outline.push_back({corner.y * std::cos(angle), 0.0f, corner.y * std::sin(angle)});
        }
    }
    FlatBuilder builder("Gear");
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec3 a = outline[i];
        const Vec3 b = outline[(i + 1) % count];
        const Vec3 up{0.0f, h, 0.0f};
        builder.Polygon({up, a + up, b + up}, {0.0f, 1.0f, 0.0f});
        builder.Polygon({-up, b - up, a - up}, {0.0f, -1.0f, 0.0f});
        // Counter-clockwise in XZ (x towards z): the outside is to the right of the edge.
        const Vec3 edge = b - a;
        builder.Polygon({a - up, b - up, b + up, a + up}, {edge.z, 0.0f, -edge.x});
    }
    return builder.Finish();
}

std::shared_ptr<Mesh> Gem(float radius, float height, int facets) {
    radius = Size(radius, 0.5f);
    height = Size(height, 0.8f);
    const float girdle = height * 0.65f;
    FlatBuilder builder("Gem");
    Lathe(builder, {{0.0f, 0.0f}, {radius, girdle}, {radius * 0.6f, height}}, Segments(facets, 8), false);
    return builder.Finish();
}

std::shared_ptr<Mesh> Torso(const Vec3& size, float muscle) {
    const float halfWidth = Size(size.x, 0.6f) * 0.5f;
    const float height = Size(size.y, 0.8f);
    const float halfDepth = Size(size.z, 0.35f) * 0.5f;
    // Hips, waist, chest, shoulders, the base of the neck; radii as shares of the half sizes.
    const std::vector<ProfilePoint> profile{{0.78f, 0.0f},
                                            {0.72f, height * 0.35f},
                                            {0.95f, height * 0.72f},
                                            {1.0f, height * 0.88f},
                                            {0.5f, height}};
    FlatBuilder builder("Torso");
    Lathe(builder, profile, 8, false, halfWidth, halfDepth);
    builder.AddMuscleShape(Amount(muscle, 0.1f));
    return builder.Finish();
}

std::shared_ptr<Mesh> Head(float radius, float muscle) {
    radius = Size(radius, 0.18f);
    constexpr float Stretch = 1.15f;
    std::vector<ProfilePoint> profile;
    AppendArc(profile, radius, radius * Stretch, 0.0f, std::numbers::pi_v<float>, 6, Stretch);
    FlatBuilder builder("Head");
    Lathe(builder, profile, 8, false);
    builder.AddMuscleShape(Amount(muscle, 0.02f));
    return builder.Finish();
}

std::shared_ptr<Mesh> Limb(float length, float topRadius, float bottomRadius, float muscle) {
    topRadius = Size(topRadius, 0.08f);
    bottomRadius = Size(bottomRadius, 0.06f);
    length = std::max(Size(length, 0.4f), topRadius + bottomRadius + MinSize);
    constexpr float Pi = std::numbers::pi_v<float>;
    std::vector<ProfilePoint> profile;
    AppendArc(profile, bottomRadius, -length + bottomRadius, 0.0f, Pi * 0.5f, 2);
    AppendArc(profile, topRadius, -topRadius, Pi * 0.5f, Pi, 2);
    FlatBuilder builder("Limb");
    Lathe(builder, profile, 8, false);
    builder.AddMuscleShape(Amount(muscle, 0.06f));
    return builder.Finish();
}

}  // namespace engine::primitives
