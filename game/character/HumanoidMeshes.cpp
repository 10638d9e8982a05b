#include "game/character/HumanoidMeshes.h"

#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

#include "engine/render/FlatMeshBuilder.h"
#include "engine/render/MeshSizes.h"
#include "engine/render/SwellShape.h"

namespace game {
namespace {

using engine::mesh_sizes::Amount;
using engine::mesh_sizes::Size;

std::shared_ptr<engine::Mesh> WithMuscle(engine::FlatMeshBuilder& builder, float muscle) {
    std::shared_ptr<engine::Mesh> mesh = builder.Finish();
    engine::AddSwellShape(*mesh, std::string(MUSCLE_SHAPE), muscle);
    return mesh;
}

// Steps around the body's axis: a multiple of four keeps a part as wide and as deep as it is.
int Segments(HumanoidDetail detail) {
    return detail == HumanoidDetail::Far ? 4 : 8;
}

}  // namespace

std::shared_ptr<engine::Mesh> TorsoMesh(const engine::Vec3& size, float muscle) {
    const float halfWidth = Size(size.x, 0.6f) * 0.5f;
    const float height = Size(size.y, 0.8f);
    const float halfDepth = Size(size.z, 0.35f) * 0.5f;
    // Hips, waist, chest, shoulders, the base of the neck; radii as shares of the half sizes.
    const std::vector<engine::ProfilePoint> profile{{0.78f, 0.0f},
                                                    {0.72f, height * 0.35f},
                                                    {0.95f, height * 0.72f},
                                                    {1.0f, height * 0.88f},
                                                    {0.5f, height}};
    engine::FlatMeshBuilder builder("Torso");
    builder.Lathe(profile, 8, false, halfWidth, halfDepth);
    return WithMuscle(builder, Amount(muscle, 0.1f));
}

std::shared_ptr<engine::Mesh> HeadMesh(float radius, float muscle, HumanoidDetail detail) {
    radius = Size(radius, 0.18f);
    constexpr float Stretch = 1.15f;
    std::vector<engine::ProfilePoint> profile;
    engine::AppendArc(profile, radius, radius * Stretch, 0.0f, std::numbers::pi_v<float>,
                      // Always an even count, which keeps a step on the widest ring.
                      detail == HumanoidDetail::Full      ? 6
                      : detail == HumanoidDetail::Distant ? 4
                                                          : 2,
                      Stretch);
    engine::FlatMeshBuilder builder("Head");
    builder.Lathe(profile, Segments(detail), false);
    return WithMuscle(builder, Amount(muscle, 0.02f));
}

std::shared_ptr<engine::Mesh> LimbMesh(float length, float topRadius, float bottomRadius, float muscle,
                                       HumanoidDetail detail) {
    topRadius = Size(topRadius, 0.08f);
    bottomRadius = Size(bottomRadius, 0.06f);
    length = std::max(Size(length, 0.4f), topRadius + bottomRadius + engine::mesh_sizes::MinSize);
    constexpr float Pi = std::numbers::pi_v<float>;
    std::vector<engine::ProfilePoint> profile;
    const int endSteps = detail == HumanoidDetail::Full ? 2 : 1;
    engine::AppendArc(profile, bottomRadius, -length + bottomRadius, 0.0f, Pi * 0.5f, endSteps);
    engine::AppendArc(profile, topRadius, -topRadius, Pi * 0.5f, Pi, endSteps);
    engine::FlatMeshBuilder builder("Limb");
    builder.Lathe(profile, Segments(detail), false);
    return WithMuscle(builder, Amount(muscle, 0.06f));
}

}  // namespace game
