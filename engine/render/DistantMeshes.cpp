#include "engine/render/DistantMeshes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

void DistantMeshes::Set(std::vector<DistantMesh> meshes, const std::string& owner) {
    std::erase_if(meshes, [&](const DistantMesh& distant) {
        const bool usable = distant.mesh && std::isfinite(distant.from) && distant.from > 0.0f;
        if (!usable) {
            Log::Warning("'{}': a distant mesh needs a mesh and a positive distance (got {}); left out",
                         owner, distant.from);
        }
        return !usable;
    });
    std::stable_sort(meshes.begin(), meshes.end(),
                     [](const DistantMesh& a, const DistantMesh& b) { return a.from < b.from; });
    meshes_ = std::move(meshes);
}

const std::shared_ptr<Mesh>& DistantMeshes::At(const std::shared_ptr<Mesh>& near, float distance) const {
    const std::shared_ptr<Mesh>* chosen = &near;
    for (const DistantMesh& distant : meshes_) {
        if (distance < distant.from) {
            break;
        }
        chosen = &distant.mesh;
    }
    return *chosen;
}

}  // namespace engine
