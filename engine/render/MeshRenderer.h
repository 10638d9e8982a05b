// Draws a mesh with the renderer's materials, one material per submesh slot.
#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/LiveList.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(std::shared_ptr<Mesh> mesh = nullptr, MaterialList materials = {})
        : Renderer(std::move(materials)), mesh_(std::move(mesh)) {}

    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

protected:
    void HandleEnable() override;
    void HandleDisable() override;

private:
    std::shared_ptr<Mesh> mesh_;
    LiveList<MeshRenderer>::Slot listed_;
};

}  // namespace engine
