// Base of the components that draw something with materials (meshes, skinned meshes, effects).
// The assigned materials are shared assets; Materials() gives this renderer its own instances, so
// that tinting one object never tints the others that use the same asset.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class Renderer : public Component {
public:
    using MaterialList = std::vector<std::shared_ptr<Material>>;

    // The materials as drawn: the assigned assets, or this renderer's instances once it has them.
    const MaterialList& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(MaterialList materials);
    // The first material slot; null when there is none.
    std::shared_ptr<Material> SharedMaterial() const;
    // Assigns the first slot (adding it when there is none); the other slots stay.
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // This renderer's own materials: the first access to a shared slot clones its material and keeps
    // the clone, so every later access returns the same instance.
    const MaterialList& Materials();
    // The instance in the first slot; null when there is none.
    std::shared_ptr<Material> GetMaterial();
    // Hands materials over as this renderer's own: they are used as they are, not cloned again.
    void SetMaterials(MaterialList materials);
    void SetMaterial(std::shared_ptr<Material> material);

protected:
    explicit Renderer(MaterialList materials = {});

private:
    void AssignFirst(std::shared_ptr<Material> material, bool owned);

    MaterialList materials_;
    // Per slot: true once the slot holds a material of this renderer's own.
    std::vector<bool> owned_;
};

}  // namespace engine
