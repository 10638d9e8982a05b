#include "engine/render/MeshRenderer.h"

#include "engine/render/LiveRenderers.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    distant_.Clear();
}

void MeshRenderer::SetDistantMeshes(std::vector<DistantMesh> meshes) {
    distant_.Set(std::move(meshes), GetSceneObject().Name());
}

void MeshRenderer::HandleEnable() {
    GetRuntime().Renderers().meshes.Add(*this, listed_);
}

void MeshRenderer::HandleDisable() {
    GetRuntime().Renderers().meshes.Remove(listed_);
}

}  // namespace engine
