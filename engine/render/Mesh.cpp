/*
 * Finds blend shapes by linear search, so the first of any duplicate names wins.
 */
#include "engine/render/Mesh.h"

namespace engine {

int Mesh::GetBlendShapeIndex(std::string_view shapeName) const {
    for (int i = 0; i < BlendShapeCount(); ++i) {
        if (blendShapes[i].name == shapeName) {
            return i;
        }
    }
    return -1;
}

}  // namespace engine
