// The building blocks that the obstacle and mover pieces make their looks from: flat-coloured
// materials and mesh parts placed under a piece. Pieces keep their meshes and materials in statics
// and scale unit meshes per instance, so that every gear of a course shares one mesh and material.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace game {

class ObstacleModels {
public:
    ObstacleModels() = delete;

    static std::shared_ptr<engine::Material> Flat(std::string name, const engine::Color& color);
    // A new child drawing `mesh`, placed in its parent's frame.
    static engine::SceneObject& Part(engine::SceneObject& parent, std::string name,
                                     const std::shared_ptr<engine::Mesh>& mesh,
                                     const std::shared_ptr<engine::Material>& material,
                                     const engine::Vec3& position,
                                     const engine::Vec3& degrees = engine::Vec3{0.0f},
                                     const engine::Vec3& scale = engine::Vec3{1.0f});
};

}  // namespace game
