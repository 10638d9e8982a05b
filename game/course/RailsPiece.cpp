#include "game/course/RailsPiece.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/frame/LayerNo.h"

namespace game {
namespace {

using engine::Vec3;

// A round bar on a square collider as wide as it: the bar probe meets the flat top, so the bar
// glides at exactly the rail's top.
constexpr float RailRadius = 0.07f;
constexpr float PostSize = 0.16f;
// How far the posts reach down into the gap, and the most room between two of them.
constexpr float PostDepth = 7.0f;
constexpr float PostSpacing = 8.0f;

std::shared_ptr<engine::Material> Flat(const char* name, const engine::Color& color) {
    auto material = engine::Material::Create(name, "Standard");
    material->SetMainColor(color);
    return material;
}

void BuildRail(engine::SceneObject& root, const char* name, float x, float length, float height) {
    static const std::shared_ptr<engine::Mesh> bar = engine::primitives::Cylinder(RailRadius, 1.0f, 10);
    static const std::shared_ptr<engine::Mesh> post = engine::primitives::Box();
    static const std::shared_ptr<engine::Material> railLook =
        Flat("Rail", engine::Color::FromBytes(255, 176, 32));
    static const std::shared_ptr<engine::Material> postLook =
        Flat("RailPost", engine::Color::FromBytes(70, 74, 86));

    engine::SceneObject& rail = root.CreateChild(name);
    rail.SetLayer(LayerNo::RAIL);
    rail.GetTransform().SetLocalPosition({x, height - RailRadius, length * 0.5f});
    rail.AddComponent<engine::BoxCollider>(Vec3{2.0f * RailRadius, 2.0f * RailRadius, length});

    // The cylinder stands on y: laid along z and stretched to the rail's length.
    engine::SceneObject& model = rail.CreateChild("Model");
    model.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    model.GetTransform().SetLocalScale({1.0f, length, 1.0f});
    model.AddComponent<engine::MeshRenderer>(bar, engine::Renderer::MaterialList{railLook});

    const int gaps = std::max(1, static_cast<int>(std::ceil(length / PostSpacing)));
    for (int i = 0; i <= gaps; ++i) {
        engine::SceneObject& support = root.CreateChild(std::string(name) + "Post");
        const float z = length * static_cast<float>(i) / static_cast<float>(gaps);
        support.GetTransform().SetLocalPosition({x, height - 2.0f * RailRadius - PostDepth * 0.5f, z});
        support.GetTransform().SetLocalScale({PostSize, PostDepth, PostSize});
        support.AddComponent<engine::MeshRenderer>(post, engine::Renderer::MaterialList{postLook});
    }
}

}  // namespace

LevelPiece RailsPiece() {
    const FieldRange length{1.0f, 1000.0f};
    return LevelPiece("Rails",
                      {PieceField::Optional("leftLength", 20.0f, length),
                       PieceField::Optional("rightLength", 20.0f, length),
                       PieceField::Optional("spacing", 4.0f, {0.5f, 5.0f}),
                       PieceField::Optional("height", 2.0f, {0.0f, 20.0f})},
                      [](engine::SceneObject& root, const PieceFields& fields) {
                          const float half = fields.GetFloat("spacing") * 0.5f;
                          const float height = fields.GetFloat("height");
                          BuildRail(root, "LeftRail", -half, fields.GetFloat("leftLength"), height);
                          BuildRail(root, "RightRail", half, fields.GetFloat("rightLength"), height);
                      });
}

}  // namespace game
