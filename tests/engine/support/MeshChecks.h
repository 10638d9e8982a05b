// Checks on procedural meshes: closed, wound outwards, normals that match their faces, and the
// volume and extent they enclose.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include "engine/render/Mesh.h"

namespace engine::testing {

using Key = std::tuple<float, float, float>;
inline Key KeyOf(const Vec3& p) {
    return {p.x, p.y, p.z};
}

// The signed volume enclosed by the triangles: positive when every face winds outwards.
inline float Volume(const Mesh& mesh) {
    double volume = 0.0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3& a = mesh.positions[mesh.indices[i]];
        const Vec3& b = mesh.positions[mesh.indices[i + 1]];
        const Vec3& c = mesh.positions[mesh.indices[i + 2]];
        volume += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return static_cast<float>(volume);
}

// Every edge, by the positions at its ends, is met once in each direction: no holes, no flaps.
inline bool IsClosed(const Mesh& mesh) {
    std::map<std::pair<Key, Key>, int> edges;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        for (int e = 0; e < 3; ++e) {
            const Key from = KeyOf(mesh.positions[mesh.indices[i + e]]);
            const Key to = KeyOf(mesh.positions[mesh.indices[i + (e + 1) % 3]]);
            ++edges[{from, to}];
        }
    }
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        if (count != 1 || back == edges.end() || back->second != 1) {
            return false;
        }
    }
    return true;
}

// Each vertex carries the unit normal of the face it belongs to, pointing the way the face winds.
inline bool NormalsMatchFaces(const Mesh& mesh) {
    if (mesh.normals.size() != mesh.positions.size()) {
        return false;
    }
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t a = mesh.indices[i];
        const Vec3 face = glm::normalize(glm::cross(mesh.positions[mesh.indices[i + 1]] - mesh.positions[a],
                                                    mesh.positions[mesh.indices[i + 2]] - mesh.positions[a]));
        for (int k = 0; k < 3; ++k) {
            if (glm::dot(mesh.normals[mesh.indices[i + k]], face) < 0.999f) {
                return false;
            }
        }
    }
    return true;
}

inline Vec3 Extent(const Mesh& mesh) {
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{-std::numeric_limits<float>::max()};
    for (const Vec3& p : mesh.positions) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return high - low;
}

// A way to make a mesh and what the solid it makes must enclose.
struct Solid {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    float minVolume;
    float maxVolume;
    Vec3 extent;
};

// Closed, wound outwards, with normals on their faces, a volume in range and the extent within 2 %.
inline void ExpectSolid(const Solid& solid) {
    SCOPED_TRACE(solid.name);
    const std::shared_ptr<Mesh> mesh = solid.make();
    ASSERT_FALSE(mesh->indices.empty());
    EXPECT_EQ(mesh->indices.size() % 3, 0u);
    EXPECT_TRUE(IsClosed(*mesh));
    EXPECT_TRUE(NormalsMatchFaces(*mesh));
    const float volume = Volume(*mesh);
    EXPECT_GE(volume, solid.minVolume);
    EXPECT_LE(volume, solid.maxVolume);
    const Vec3 extent = Extent(*mesh);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(extent[axis], solid.extent[axis], solid.extent[axis] * 0.02f + 1e-3f) << "axis " << axis;
    }
}

}  // namespace engine::testing
