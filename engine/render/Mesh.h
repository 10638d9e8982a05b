// Vertex data of a model, shared (std::shared_ptr<Mesh>) by every renderer that draws it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Per-vertex offsets that a skinned renderer mixes into the mesh by weight (the muscle shape).
struct BlendShape {
    std::string name{};
    std::vector<Vec3> deltaPositions{};
    // Empty when the shape leaves the normals alone.
    std::vector<Vec3> deltaNormals{};
};

struct Mesh {
    std::string name{};
    std::vector<Vec3> positions{};
    std::vector<Vec3> normals{};
    std::vector<Vec2> uvs{};
    // Three vertex indices per triangle.
    std::vector<uint32_t> indices{};
    std::vector<BlendShape> blendShapes{};

    int VertexCount() const { return static_cast<int>(positions.size()); }
    int BlendShapeCount() const { return static_cast<int>(blendShapes.size()); }
    // -1 when the mesh has no shape of that name.
    int GetBlendShapeIndex(std::string_view shapeName) const;
};

}  // namespace engine
