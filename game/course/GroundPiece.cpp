#include "game/course/GroundPiece.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/frame/LayerNo.h"

namespace game {
namespace {

// One mesh and one material for every block, scaled to each, so that a course's ground is one draw.
const std::shared_ptr<engine::Mesh>& GroundMesh() {
    static const std::shared_ptr<engine::Mesh> mesh = engine::primitives::Box();
    return mesh;
}

const std::shared_ptr<engine::Material>& GroundMaterial() {
    static const std::shared_ptr<engine::Material> material = [] {
        auto made = engine::Material::Create("Ground", "Standard");
        made->SetMainColor(engine::Color::FromBytes(232, 226, 220));
        return made;
    }();
    return material;
}

}  // namespace

LevelPiece GroundPiece() {
    // A block needs some extent along every axis to be stood on.
    const engine::Bounds<float> extent{0.01f, 10000.0f};
    return LevelPiece("Ground", {PieceField::Required("size", FieldKind::Vector3, extent)},
                      [](engine::SceneObject& root, const PieceFields& fields) {
                          root.SetLayer(LayerNo::GROUND);
                          root.AddComponent<engine::BoxCollider>(fields.GetVector3("size"));
                          engine::SceneObject& surface = root.CreateChild("Surface");
                          surface.SetLayer(LayerNo::GROUND);
                          surface.GetTransform().SetLocalScale(fields.GetVector3("size"));
                          surface.AddComponent<engine::MeshRenderer>(
                              GroundMesh(), engine::Renderer::MaterialList{GroundMaterial()});
                      });
}

}  // namespace game
