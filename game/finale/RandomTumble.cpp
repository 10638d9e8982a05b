#include "game/finale/RandomTumble.h"

#include <cmath>

namespace game {

engine::Vec3 InsideUnitSphere(engine::Random& random) {
    // Drawn in the enclosing cube until one falls inside the ball: even through the ball.
    while (true) {
        const engine::Vec3 point{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                                 random.Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1.0f) {
            return point;
        }
    }
}

engine::Vec3 OnUnitSphere(engine::Random& random) {
    while (true) {
        const engine::Vec3 point = InsideUnitSphere(random);
        const float lengthSquared = glm::dot(point, point);
        // Pushed out from inside the ball to its surface; the centre has no direction.
        if (lengthSquared > 1e-6f) {
            return point / std::sqrt(lengthSquared);
        }
    }
}

engine::Vec3 TumbleDegrees(engine::Random& random) {
    const float degrees = random.Range(180.0f, 360.0f);
    engine::Vec3 axis{random.Value(), random.Value(), random.Value()};
    if (glm::dot(axis, axis) < 1e-8f) {
        axis = engine::axis::Up;
    }
    return engine::EulerDegrees(glm::angleAxis(glm::radians(degrees), glm::normalize(axis)));
}

}  // namespace game
