#include "game/kit/CourseBlocks.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace game {

std::shared_ptr<engine::Material> SolidMaterial(const std::string& name, const engine::Color& color) {
    auto material = engine::Material::Create(name, "Standard");
    material->SetMainColor(color);
    return material;
}

const std::shared_ptr<engine::Mesh>& UnitBoxMesh() {
    static const std::shared_ptr<engine::Mesh> mesh = engine::primitives::Box();
    return mesh;
}

engine::SceneObject& AddPart(engine::SceneObject& parent, const std::string& name,
                             const std::shared_ptr<engine::Mesh>& mesh,
                             const std::shared_ptr<engine::Material>& look, const engine::Vec3& position,
                             const engine::Vec3& degrees, const engine::Vec3& scale) {
    engine::SceneObject& part = parent.CreateChild(name);
    engine::Transform& transform = part.GetTransform();
    transform.SetLocalPosition(position);
    transform.SetLocalEulerAngles(degrees);
    transform.SetLocalScale(scale);
    part.AddComponent<engine::MeshRenderer>(mesh, engine::Renderer::MaterialList{look});
    return part;
}

engine::SceneObject& AddBlock(engine::SceneObject& parent, const std::string& name,
                              const engine::Vec3& center, const engine::Vec3& size,
                              const std::shared_ptr<engine::Material>& look) {
    return AddPart(parent, name, UnitBoxMesh(), look, center, engine::Vec3{0.0f}, size);
}

}  // namespace game
