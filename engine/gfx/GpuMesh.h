// A mesh on the GPU: a vertex array with positions and normals and a triangle index buffer, plus
// the bounding sphere that culling tests. Per-object data (placement, normal matrix, colour) comes
// from a shared instance buffer, so one draw call can place the mesh many times.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace engine {
struct Mesh;
}

namespace engine::gfx {

// What the lit shader reads per drawn object.
struct InstanceData {
    Mat4 model{1.0f};
    // The inverse transpose of the model's rotation and scale, so that normals survive non-uniform
    // scale.
    Mat3 normal{1.0f};
    Color color{};
};

class GpuMesh {
public:
    // Vertex attribute locations shared by every lit draw.
    static constexpr uint32_t PositionLocation = 0;
    static constexpr uint32_t NormalLocation = 1;
    static constexpr uint32_t ColorLocation = 2;
    static constexpr uint32_t InstanceModelLocation = 3;   // four columns: 3 to 6
    static constexpr uint32_t InstanceNormalLocation = 7;  // three columns: 7 to 9
    static constexpr uint32_t InstanceColorLocation = 10;

    GpuMesh();
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Replaces the data. A mesh whose indices point past its vertices, or that has no triangles, is
    // refused: the mesh draws nothing and `problem` says why. Missing normals are made from the
    // triangles.
    bool Upload(const Mesh& mesh, std::string& problem);

    uint32_t VertexArray() const { return vertexArray_; }
    int IndexCount() const { return indexCount_; }
    int TriangleCount() const { return indexCount_ / 3; }
    const Vec3& BoundsCentre() const { return boundsCentre_; }
    float BoundsRadius() const { return boundsRadius_; }

    // Points the instance attributes of the bound vertex array at `buffer` from byte `offset` on.
    static void AttachInstances(uint32_t buffer, size_t offset);

private:
    uint32_t vertexArray_ = 0;
    uint32_t vertexBuffer_ = 0;
    uint32_t indexBuffer_ = 0;
    size_t vertexCapacity_ = 0;
    size_t indexCapacity_ = 0;
    int indexCount_ = 0;
    Vec3 boundsCentre_{0.0f};
    float boundsRadius_ = 0.0f;
};

}  // namespace engine::gfx
