// Draws a mesh with the renderer's materials, one material per submesh slot; from afar it may draw
// a coarser version of the mesh instead.
#pragma once

#include <memory>

#include "engine/render/DistantMeshes.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/LiveList.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(std::shared_ptr<Mesh> mesh = nullptr, MaterialList materials = {})
        : Renderer(std::move(materials)), mesh_(std::move(mesh)) {}

    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
    // Drops the distant meshes, which were coarser versions of the mesh before.
    void SetMesh(std::shared_ptr<Mesh> mesh);

    // Coarser versions of the mesh for drawing from afar (see DistantMeshes).
    void SetDistantMeshes(std::vector<DistantMesh> meshes);
    // The mesh to draw with the camera `distance` away.
    const std::shared_ptr<Mesh>& MeshAt(float distance) const { return distant_.At(mesh_, distance); }

protected:
    void HandleEnable() override;
    void HandleDisable() override;

private:
    std::shared_ptr<Mesh> mesh_;
    DistantMeshes distant_;
    LiveList<MeshRenderer>::Slot listed_;
};

}  // namespace engine
