// Building blocks of the low-poly course models: a flat-coloured material and a box of any size
// placed in a parent, all sharing one unit box mesh so that they batch.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace game {

std::shared_ptr<engine::Material> SolidMaterial(const std::string& name, const engine::Color& color);
// The unit box that AddBlock scales.
const std::shared_ptr<engine::Mesh>& UnitBoxMesh();
// A new child of `parent` drawing `mesh`, placed in its parent's frame.
engine::SceneObject& AddPart(engine::SceneObject& parent, const std::string& name,
                             const std::shared_ptr<engine::Mesh>& mesh,
                             const std::shared_ptr<engine::Material>& look, const engine::Vec3& position,
                             const engine::Vec3& degrees = engine::Vec3{0.0f},
                             const engine::Vec3& scale = engine::Vec3{1.0f});
// A new child of `parent` showing a box of `size` centred at `center` (local to the parent).
engine::SceneObject& AddBlock(engine::SceneObject& parent, const std::string& name,
                              const engine::Vec3& center, const engine::Vec3& size,
                              const std::shared_ptr<engine::Material>& look);

}  // namespace game
