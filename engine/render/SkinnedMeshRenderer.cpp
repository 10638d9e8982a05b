#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/LiveRenderers.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {

SkinnedMeshRenderer::SkinnedMeshRenderer(std::shared_ptr<Mesh> mesh, MaterialList materials)
    : Renderer(std::move(materials)) {
    SetMesh(std::move(mesh));
}

void SkinnedMeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    weights_.resize(mesh_ ? mesh_->blendShapes.size() : 0, 0.0f);
    distant_.Clear();
}

void SkinnedMeshRenderer::SetDistantMeshes(std::vector<DistantMesh> meshes) {
    distant_.Set(std::move(meshes), GetSceneObject().Name());
}

float SkinnedMeshRenderer::WeightOf(size_t shape) const {
    return shape < weights_.size() ? weights_[shape] : 0.0f;
}

bool SkinnedMeshRenderer::CheckIndex(int index) const {
    // Checked against the mesh as it is now: shared mesh data may gain or lose shapes after assignment.
    const int count = mesh_ ? mesh_->BlendShapeCount() : 0;
    if (index >= 0 && index < count) {
        return true;
    }
    Log::Warning("SkinnedMeshRenderer on '{}': blend shape {} is out of range (mesh '{}' has {})",
                 GetSceneObject().Name(), index, mesh_ ? mesh_->name : std::string("none"), count);
    return false;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return CheckIndex(index) ? WeightOf(static_cast<size_t>(index)) : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!CheckIndex(index)) {
        return;
    }
    // One NaN weight would spread to every vertex its shape moves when the mesh is baked.
    if (!std::isfinite(weight)) {
        Log::Warning("SkinnedMeshRenderer on '{}': blend shape {} weight {} is not a number; ignored",
                     GetSceneObject().Name(), index, weight);
        return;
    }
    // The index is valid for the mesh but may lie past the stored weights if shapes were added
    // after SetMesh.
    if (static_cast<size_t>(index) >= weights_.size()) {
        weights_.resize(static_cast<size_t>(index) + 1, 0.0f);
    }
    weights_[index] = weight;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& baked) const {
    if (mesh_) {
        BakeMesh(*mesh_, baked);
        return;
    }
    baked.blendShapes.clear();
    baked.name.clear();
    baked.positions.clear();
    baked.normals.clear();
    baked.uvs.clear();
    baked.indices.clear();
}

void SkinnedMeshRenderer::BakeMesh(const Mesh& source, Mesh& baked) const {
    baked.blendShapes.clear();
    baked.name = source.name;
    baked.positions = source.positions;
    baked.normals = source.normals;
    baked.uvs = source.uvs;
    baked.indices = source.indices;

    bool normalsMoved = false;
    for (size_t s = 0; s < source.blendShapes.size(); ++s) {
        const float factor = WeightOf(s) / FullShapeWeight;
        if (factor == 0.0f) {
            continue;
        }
        const BlendShape& shape = source.blendShapes[s];
        // A shape made for fewer vertices moves only those it has offsets for.
        const size_t moved = std::min(shape.deltaPositions.size(), baked.positions.size());
        for (size_t v = 0; v < moved; ++v) {
            baked.positions[v] += factor * shape.deltaPositions[v];
        }
        const size_t turned = std::min(shape.deltaNormals.size(), baked.normals.size());
        for (size_t v = 0; v < turned; ++v) {
            baked.normals[v] += factor * shape.deltaNormals[v];
        }
        normalsMoved = normalsMoved || turned > 0;
    }
    if (normalsMoved) {
        for (Vec3& normal : baked.normals) {
            const float length = glm::length(normal);
            if (length > 0.0f) {
                normal /= length;
            }
        }
    }
}

void SkinnedMeshRenderer::HandleEnable() {
    GetRuntime().Renderers().skinned.Add(*this, listed_);
}

void SkinnedMeshRenderer::HandleDisable() {
    GetRuntime().Renderers().skinned.Remove(listed_);
}

}  // namespace engine
