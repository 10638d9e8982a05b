/*
 * Creates single-colour materials and mesh-drawing child objects, so that a piece's builder can
 * put its model together from one call per part.
 */
#include "game/templates/ObstacleModels.h"

#include "engine/render/MeshRenderer.h"

namespace game {

// Makes a new material on each call and keeps no copy; a caller that wants instances to share one
// has to hold on to the result.
std::shared_ptr<engine::Material> ObstacleModels::Flat(std::string name, const engine::Color& color) {
    auto material = engine::Material::Create(std::move(name), "Standard");
    material->SetMainColor(color);
    return material;
}

engine::SceneObject& ObstacleModels::Part(engine::SceneObject& parent, std::string name,
                                          const std::shared_ptr<engine::Mesh>& mesh,
                                          const std::shared_ptr<engine::Material>& material,
                                          const engine::Vec3& position, const engine::Vec3& degrees,
                                          const engine::Vec3& scale) {
    // The child is created in the parent's scene tree and returned by reference, so a caller can
    // go on to add components to it.
    engine::SceneObject& part = parent.CreateChild(std::move(name));
    engine::Transform& transform = part.GetTransform();
    transform.SetLocalPosition(position);
    transform.SetLocalEulerAngles(degrees);
    transform.SetLocalScale(scale);
    // The renderer gets the caller's mesh and material, not copies of their contents: recolouring
    // the material later shows on the other parts that use it.
    part.AddComponent<engine::MeshRenderer>(mesh, engine::Renderer::MaterialList{material});
    return part;
}

}  // namespace game
