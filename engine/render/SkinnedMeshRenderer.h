// Draws a mesh deformed by its blend shapes, each mixed in by a weight where 100 is the full shape.
// Weights are not clamped: the body's muscle shape is driven past 100 to swell further.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/DistantMeshes.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/LiveList.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    static constexpr float FullShapeWeight = 100.0f;

    explicit SkinnedMeshRenderer(std::shared_ptr<Mesh> mesh = nullptr, MaterialList materials = {});

    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
    // Weights of shapes that the new mesh also has are kept; the others start at 0. The distant
    // meshes go, being coarser versions of the mesh before.
    void SetMesh(std::shared_ptr<Mesh> mesh);

    // Coarser versions of the mesh for drawing from afar (see DistantMeshes); they are baked with
    // this renderer's weights, so they should carry the mesh's shapes in the same order.
    void SetDistantMeshes(std::vector<DistantMesh> meshes);
    // The mesh to draw with the camera `distance` away.
    const std::shared_ptr<Mesh>& MeshAt(float distance) const { return distant_.At(mesh_, distance); }

    // An index the mesh has no shape for is ignored with a warning (reading gives 0).
    float GetBlendShapeWeight(int index) const;
    // A weight that is not a finite number is ignored with a warning.
    void SetBlendShapeWeight(int index, float weight);
    // Every weight by shape index; two renderers of one mesh with equal lists draw the same shape.
    const std::vector<float>& BlendShapeWeights() const { return weights_; }

    // The mesh as drawn now: positions and normals with every shape mixed in at its weight.
    // Without a mesh the result is empty. `baked` keeps its storage, so baking into the same mesh
    // again allocates nothing once it has held a mesh that large.
    void BakeMesh(Mesh& baked) const;
    // The same for another mesh, one of the distant meshes, with this renderer's weights.
    void BakeMesh(const Mesh& source, Mesh& baked) const;

protected:
    void HandleEnable() override;
    void HandleDisable() override;

private:
    bool CheckIndex(int index) const;
    float WeightOf(size_t shape) const;

    std::shared_ptr<Mesh> mesh_;
    DistantMeshes distant_;
    // By shape index; shapes beyond its end weigh 0.
    std::vector<float> weights_;
    LiveList<SkinnedMeshRenderer>::Slot listed_;
};

}  // namespace engine
