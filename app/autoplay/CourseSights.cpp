/*
 * Works out where boxes are in the world and where a moving obstacle will be some seconds on.
 * CourseView uses BoundsOf for extents, and PoseAt carries an Obstacle's seen frame forward by its
 * turn rate and height rhythm.
 */
#include "app/autoplay/CourseSights.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "app/autoplay/HeightRhythm.h"

namespace app {

WorldBounds BoundsOf(const engine::Mat4& toWorld, const engine::Vec3& center, const engine::Vec3& halfSize) {
    // Starts inside out, so the first corner sets both ends.
    WorldBounds bounds{engine::Vec3{INFINITY}, engine::Vec3{-INFINITY}};
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vec3 local =
            center + halfSize * engine::Vec3{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                                             corner & 4 ? 1.0f : -1.0f};
        const engine::Vec3 world{toWorld * engine::Vec4{local, 1.0f}};
        bounds.min = glm::min(bounds.min, world);
        bounds.max = glm::max(bounds.max, world);
    }
    return bounds;
}

engine::Mat4 Obstacle::PoseAt(float seconds) const {
    engine::Mat4 pose = toWorld;
    if (turnRate != 0.0f) {
        const engine::Mat4 turn = glm::rotate(engine::Mat4{1.0f}, turnRate * seconds, engine::axis::Up);
        pose = glm::translate(engine::Mat4{1.0f}, pivot) * turn * glm::translate(engine::Mat4{1.0f}, -pivot) *
               pose;
    }
    if (rhythm) {
        // Only the difference in height is added, since toWorld already holds the height at which
        // the obstacle was seen.
        const float rise = rhythm->HeightAt(seenAt + static_cast<double>(seconds)) - rhythm->LastHeight();
        pose = glm::translate(engine::Mat4{1.0f}, engine::Vec3{0.0f, rise, 0.0f}) * pose;
    }
    return pose;
}

}  // namespace app
