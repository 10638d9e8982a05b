/*
 * Removes a vector's share along a normal of any usable length: (3, 4, 0) against (0, 2, 0) loses
 * (0, 2, 0) * 8 / 4, leaving (3, 0, 0).
 */
#include "game/character/PlaneProjection.h"

#include <limits>

namespace game {

engine::Vec3 ProjectOnPlane(const engine::Vec3& vector, const engine::Vec3& normal) {
    const float squaredLength = glm::dot(normal, normal);
    if (squaredLength < std::numeric_limits<float>::min()) {
        return vector;
    }
    return vector - normal * (glm::dot(vector, normal) / squaredLength);
}

}  // namespace game
