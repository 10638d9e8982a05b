/*
 * Converts between Euler degrees and quaternions, and holds small helpers for angles, stepping and
 * colours.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quat EulerRotation(const Vec3& degrees) {
    const Vec3 radians = glm::radians(degrees);
    // Quaternion products act from right to left, so the Z turn written last is applied first.
    return glm::angleAxis(radians.y, axis::Up) * glm::angleAxis(radians.x, axis::Right) *
           glm::angleAxis(radians.z, axis::Forward);
}

Vec3 EulerDegrees(const Quat& rotation) {
    // m[column][row] of R = Ry * Rx * Rz.
    const Mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // This element is -sin(x); rounding can push it just past 1, where asin would return NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Pitched straight up or down, Y and Z turn about the same line, so only their combination
        // can be recovered: Z stays 0 and Y takes it all.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Repeat360(glm::degrees(x)), Repeat360(glm::degrees(y)), Repeat360(glm::degrees(z))};
}

float Repeat360(float degrees) {
    // fmod keeps the sign: -450 gives -90, which the next step lifts to 270.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // Values a hair below 360 would print as 360; keep the range half-open.
    return wrapped >= 359.9999f ? 0.0f : wrapped;
}

float MoveTowards(float current, float target, float maxDelta) {
    // Landing exactly on the target avoids overshoot: from 0 to 10 by 3 goes 3, 6, 9, 10.
    if (std::abs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

Color Lerp(const Color& from, const Color& to, float t) {
    // t is not clamped, so values outside 0 to 1 extrapolate.
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace engine
