#include "game/course/OnBoardingArrowPiece.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "game/course/OnBoardingArrow.h"
#include "game/kit/CourseBlocks.h"

namespace game {
namespace {

using engine::Vec3;

constexpr float HeadRadius = 0.55f;
constexpr float HeadHeight = 0.7f;
constexpr float ShaftRadius = 0.22f;
constexpr float ShaftLength = 0.8f;
constexpr int Sides = 12;

// One flat face: its own corners with the face's normal, wound so that the normal points out.
void Face(engine::Mesh& mesh, const std::vector<Vec3>& corners, const Vec3& outward) {
    Vec3 normal = glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
    std::vector<Vec3> ordered = corners;
    if (glm::dot(normal, outward) < 0.0f) {
        ordered.assign(corners.rbegin(), corners.rend());
        normal = -normal;
    }
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    for (const Vec3& corner : ordered) {
        mesh.positions.push_back(corner);
        mesh.normals.push_back(normal);
    }
    for (uint32_t i = 1; i + 1 < ordered.size(); ++i) {
        mesh.indices.insert(mesh.indices.end(), {first, first + i, first + i + 1});
    }
}

// A cone pointing down: its tip at the origin, its base `height` above it.
std::shared_ptr<engine::Mesh> DownCone(float radius, float height, int sides) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "ArrowHead";
    std::vector<Vec3> rim;
    for (int i = 0; i < sides; ++i) {
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
        rim.push_back({radius * std::cos(angle), height, radius * std::sin(angle)});
    }
    const Vec3 tip{0.0f};
    for (int i = 0; i < sides; ++i) {
        const Vec3& a = rim[static_cast<size_t>(i)];
        const Vec3& b = rim[static_cast<size_t>((i + 1) % sides)];
        const Vec3 middle = (a + b) * 0.5f;
        Face(*mesh, {tip, a, b}, Vec3{middle.x, 0.0f, middle.z});
    }
    Face(*mesh, rim, Vec3{0.0f, 1.0f, 0.0f});
    return mesh;
}

}  // namespace

LevelPiece OnBoardingArrowPiece() {
    return LevelPiece("OnBoardingArrow", {}, [](engine::SceneObject& root, const PieceFields&) {
        static const auto head = DownCone(HeadRadius, HeadHeight, Sides);
        static const auto shaft = engine::primitives::Cylinder(ShaftRadius, ShaftLength, Sides);
        static const auto yellow = SolidMaterial("OnBoardingArrow", engine::Color::FromBytes(255, 214, 30));
        AddPart(root, "Head", head, yellow, Vec3{0.0f});
        AddPart(root, "Shaft", shaft, yellow, {0.0f, HeadHeight + ShaftLength * 0.5f, 0.0f});
        root.AddComponent<OnBoardingArrow>();
    });
}

}  // namespace game
