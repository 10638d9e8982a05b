#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/FlatMeshBuilder.h"
#include "engine/render/MeshSizes.h"

namespace engine::primitives {
namespace {

constexpr float Turn = 2.0f * std::numbers::pi_v<float>;

}  // namespace

using mesh_sizes::Amount;
using mesh_sizes::MinSize;
using mesh_sizes::Segments;
using mesh_sizes::Size;

std::shared_ptr<Mesh> Box(const Vec3& size) {
    const Vec3 h = Vec3{Size(size.x, 1.0f), Size(size.y, 1.0f), Size(size.z, 1.0f)} * 0.5f;
    FlatMeshBuilder builder("Box");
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
    FlatMeshBuilder builder("Plane");
    builder.Polygon({{-x, 0.0f, -z}, {x, 0.0f, -z}, {x, 0.0f, z}, {-x, 0.0f, z}}, {0.0f, 1.0f, 0.0f});
    return builder.Finish();
}

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
    radius = Size(radius, 0.5f);
    rings = rings > 0 ? std::clamp(rings, 2, 64) : 8;
    std::vector<ProfilePoint> profile;
    AppendArc(profile, radius, 0.0f, 0.0f, std::numbers::pi_v<float>, rings);
    FlatMeshBuilder builder("Sphere");
    builder.Lathe(profile, Segments(segments, 12), false);
    return builder.Finish();
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
    radius = Size(radius, 0.5f);
    const float h = Size(height, 1.0f) * 0.5f;
    FlatMeshBuilder builder("Cylinder");
    builder.Lathe({{radius, -h}, {radius, h}}, Segments(segments, 12), false);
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
    FlatMeshBuilder builder("Capsule");
    builder.Lathe(profile, segments, false);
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
    FlatMeshBuilder builder("Gear");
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
    FlatMeshBuilder builder("Gem");
    builder.Lathe({{0.0f, 0.0f}, {radius, girdle}, {radius * 0.6f, height}}, Segments(facets, 8), false);
    return builder.Finish();
}

}  // namespace engine::primitives
