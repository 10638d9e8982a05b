#include "engine/render/SwellShape.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace engine {

void AddSwellShape(Mesh& mesh, std::string name, float distance) {
    using Key = std::tuple<float, float, float>;
    std::map<Key, Vec3> smooth;
    const auto keyOf = [](const Vec3& p) { return Key{p.x, p.y, p.z}; };
    // A vertex without a normal pulls no way.
    for (size_t v = 0; v < std::min(mesh.positions.size(), mesh.normals.size()); ++v) {
        smooth[keyOf(mesh.positions[v])] += mesh.normals[v];
    }
    BlendShape shape{std::move(name), {}, {}};
    shape.deltaPositions.reserve(mesh.positions.size());
    for (const Vec3& position : mesh.positions) {
        const Vec3 sum = smooth[keyOf(position)];
        const float length = glm::length(sum);
        shape.deltaPositions.push_back(length > 0.0f ? sum / length * distance : Vec3{0.0f});
    }
    mesh.blendShapes.push_back(std::move(shape));
}

}  // namespace engine
