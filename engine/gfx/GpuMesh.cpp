#include "engine/gfx/GpuMesh.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine::gfx {
namespace {

// One interleaved element of the vertex buffer. The constructor takes its stride and offsets from
// this struct, and Upload sizes the buffer by it.
struct Vertex {
    Vec3 position;
    Vec3 normal;
};

// Sums the face normals around each vertex and scales the sums to unit length. A cross product is
// twice as long as its triangle's area, so large triangles weigh more. The indices must already be
// checked, as they are used here without a test.
std::vector<Vec3> NormalsFromTriangles(const Mesh& mesh, size_t indexCount) {
    std::vector<Vec3> normals(mesh.positions.size(), Vec3{0.0f});
    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        const uint32_t a = mesh.indices[i];
        const uint32_t b = mesh.indices[i + 1];
        const uint32_t c = mesh.indices[i + 2];
        const Vec3 face =
            glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vec3& normal : normals) {
        const float length = glm::length(normal);
        // The sum is zero for a vertex in no triangle or only in degenerate ones; pointing up
        // avoids a division by zero.
        normal = length > 0.0f ? normal / length : Vec3{0.0f, 1.0f, 0.0f};
    }
    return normals;
}

}  // namespace

GpuMesh::GpuMesh() {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glEnableVertexAttribArray(PositionLocation);
    glVertexAttribPointer(PositionLocation, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(NormalLocation);
    glVertexAttribPointer(NormalLocation, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    // The element buffer binding is stored in the vertex array, so this must happen while the
    // array is bound. The array buffer is instead captured by each glVertexAttribPointer call
    // above.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

bool GpuMesh::Upload(const Mesh& mesh, std::string& problem) {
    indexCount_ = 0;
    const size_t vertexCount = mesh.positions.size();
    const size_t indexCount = mesh.indices.size() - mesh.indices.size() % 3;
    if (indexCount == 0) {
        problem = "it has no triangles";
        return false;
    }
    const auto past =
        std::find_if(mesh.indices.begin(), mesh.indices.begin() + static_cast<std::ptrdiff_t>(indexCount),
                     [vertexCount](uint32_t index) { return index >= vertexCount; });
    if (past != mesh.indices.begin() + static_cast<std::ptrdiff_t>(indexCount)) {
        problem = "index " + std::to_string(*past) + " points past its " + std::to_string(vertexCount) +
                  " vertices";
        return false;
    }
    const std::vector<Vec3> made =
        mesh.normals.size() == vertexCount ? std::vector<Vec3>{} : NormalsFromTriangles(mesh, indexCount);
    const std::vector<Vec3>& normals = made.empty() ? mesh.normals : made;

    // Kept between uploads (GL runs on one thread), so uploading again allocates nothing.
    static std::vector<Vertex> vertices;
    vertices.resize(vertexCount);
    Vec3 low{mesh.positions.front()};
    Vec3 high{low};
    for (size_t v = 0; v < vertexCount; ++v) {
        vertices[v] = {mesh.positions[v], normals[v]};
        low = glm::min(low, mesh.positions[v]);
        high = glm::max(high, mesh.positions[v]);
    }
    boundsCentre_ = (low + high) * 0.5f;
    boundsRadius_ = 0.0f;
    for (const Vec3& position : mesh.positions) {
        boundsRadius_ = std::max(boundsRadius_, glm::distance(position, boundsCentre_));
    }

    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const size_t vertexBytes = vertices.size() * sizeof(Vertex);
    if (vertexBytes > vertexCapacity_) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBytes), vertices.data(), GL_DYNAMIC_DRAW);
        vertexCapacity_ = vertexBytes;
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), vertices.data());
    }
    const size_t indexBytes = indexCount * sizeof(uint32_t);
    if (indexBytes > indexCapacity_) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexBytes), mesh.indices.data(),
                     GL_DYNAMIC_DRAW);
        indexCapacity_ = indexBytes;
    } else {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), mesh.indices.data());
    }
    glBindVertexArray(0);
    indexCount_ = static_cast<int>(indexCount);
    return true;
}

void GpuMesh::AttachInstances(uint32_t buffer, size_t offset) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
    // An attribute location holds at most four floats, so a matrix is passed as one location per
    // column.
    for (uint32_t column = 0; column < 4; ++column) {
        const uint32_t location = InstanceModelLocation + column;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(
            location, 4, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<void*>(offset + offsetof(InstanceData, model) + column * sizeof(Vec4)));
        // A divisor of 1 moves on once per instance rather than per vertex. With `offset` at three
        // times the stride, the first instance drawn reads record 3.
        glVertexAttribDivisor(location, 1);
    }
    for (uint32_t column = 0; column < 3; ++column) {
        const uint32_t location = InstanceNormalLocation + column;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(
            location, 3, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<void*>(offset + offsetof(InstanceData, normal) + column * sizeof(Vec3)));
        glVertexAttribDivisor(location, 1);
    }
    glEnableVertexAttribArray(InstanceColorLocation);
    glVertexAttribPointer(InstanceColorLocation, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offset + offsetof(InstanceData, color)));
    glVertexAttribDivisor(InstanceColorLocation, 1);
}

}  // namespace engine::gfx
