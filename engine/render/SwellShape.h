// A blend shape that swells a flat-shaded mesh evenly: at full weight every vertex moves
// `distance` out along the smooth normal of its position (the sum of the normals of every face
// that meets there), so corners shared by several faces move together and the faces never part.
#pragma once

#include <string>

#include "engine/render/Mesh.h"

namespace engine {

// Appends the shape to the mesh's blend shapes, under `name`.
void AddSwellShape(Mesh& mesh, std::string name, float distance);

}  // namespace engine
