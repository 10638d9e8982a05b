// The mesh of a weight plate: a flat ring, a disc `thickness` thick with a round hole, standing on
// the Y axis and centred on the origin. Portals use it as their rim too.
#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace game {

std::shared_ptr<engine::Mesh> PlateDiscMesh(float outerRadius = 0.5f, float innerRadius = 0.1f,
                                            float thickness = 0.1f, int segments = 20);

}  // namespace game
