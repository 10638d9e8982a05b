#include "game/templates/CourseBlocks.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace game {

// Makes a new material on each call, even for a name used before, so callers should keep the
// result and reuse it.
std::shared_ptr<engine::Material> SolidMaterial(const std::string& name, const engine::Color& color) {
    auto material = engine::Material::Create(name, "Standard");
    material->SetMainColor(color);
    return material;
}

const std::shared_ptr<engine::Mesh>& UnitBoxMesh() {
    static const std::shared_ptr<engine::Mesh> mesh = engine::primitives::Box();
    return mesh;
}

engine::SceneObject& AddBlock(engine::SceneObject& parent, const std::string& name,
                              const engine::Vec3& center, const engine::Vec3& size,
                              const std::shared_ptr<engine::Material>& look) {
    engine::SceneObject& block = parent.CreateChild(name);
    block.GetTransform().SetLocalPosition(center);
    block.GetTransform().SetLocalScale(size);
    block.AddComponent<engine::MeshRenderer>(UnitBoxMesh(), engine::Renderer::MaterialList{look});
    return block;
}

}  // namespace game
