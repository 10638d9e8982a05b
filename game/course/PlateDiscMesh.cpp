#include "game/course/PlateDiscMesh.h"

#include <algorithm>

#include "engine/render/FlatMeshBuilder.h"
#include "engine/render/MeshSizes.h"

namespace game {

std::shared_ptr<engine::Mesh> PlateDiscMesh(float outerRadius, float innerRadius, float thickness,
                                            int segments) {
    using namespace engine::mesh_sizes;
    outerRadius = Size(outerRadius, 0.5f);
    innerRadius = std::clamp(Amount(innerRadius, 0.1f), MinSize, outerRadius * 0.95f);
    const float h = Size(thickness, 0.1f) * 0.5f;
    engine::FlatMeshBuilder builder("PlateDisc");
    builder.Lathe({{outerRadius, -h}, {outerRadius, h}, {innerRadius, h}, {innerRadius, -h}},
                  Segments(segments, 20), true);
    return builder.Finish();
}

}  // namespace game
