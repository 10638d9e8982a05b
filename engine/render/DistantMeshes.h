// The coarser stand-ins a renderer may carry for its mesh, so that objects far from the camera
// cost fewer triangles. Each takes over from its distance on: the distance, in world units, from
// the camera to the centre of the object's bounds. The near mesh comes back once the camera is
// closer than the nearest stand-in's distance again.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

struct DistantMesh {
    std::shared_ptr<Mesh> mesh;
    float from = 0.0f;
};

class DistantMeshes {
public:
    // Kept nearest first. A stand-in without a mesh, or whose distance is not a positive number,
    // is left out with a warning naming `owner`.
    void Set(std::vector<DistantMesh> meshes, const std::string& owner);
    void Clear() { meshes_.clear(); }
    bool Empty() const { return meshes_.empty(); }
    const std::vector<DistantMesh>& All() const { return meshes_; }

    // The stand-in whose distance `distance` has reached last, else `near`.
    const std::shared_ptr<Mesh>& At(const std::shared_ptr<Mesh>& near, float distance) const;

private:
    std::vector<DistantMesh> meshes_;
};

}  // namespace engine
