#include "engine/render/MeshRenderer.h"

#include "engine/render/LiveRenderers.h"
#include "engine/scene/Runtime.h"

namespace engine {

void MeshRenderer::HandleEnable() {
    GetRuntime().Renderers().meshes.Add(*this, listed_);
}

void MeshRenderer::HandleDisable() {
    GetRuntime().Renderers().meshes.Remove(listed_);
}

}  // namespace engine
