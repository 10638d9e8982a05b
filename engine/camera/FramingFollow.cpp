#include "engine/camera/FramingFollow.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// ln(0.01): after one damping time 1 % of the distance is left, however the time is cut into frames.
constexpr float LogResidual = -4.605170186f;

float CaughtUpShare(float dampingSeconds, float deltaTime) {
    if (!(dampingSeconds > 0.0f)) {
        return 1.0f;
    }
    return 1.0f - std::exp(LogResidual * deltaTime / dampingSeconds);
}

float NonNegative(float value, float fallback) {
    return std::isfinite(value) ? std::max(value, 0.0f) : fallback;
}

}  // namespace

void FramingFollow::SetCameraDistance(float distance) {
    cameraDistance_ = NonNegative(distance, cameraDistance_);
}

void FramingFollow::SetDamping(const Vec3& seconds) {
    damping_ = {NonNegative(seconds.x, damping_.x), NonNegative(seconds.y, damping_.y),
                NonNegative(seconds.z, damping_.z)};
}

Vec3 FramingFollow::DesiredPosition(const Vec3& target, const Quat& rotation) const {
    return target + trackedObjectOffset_ - rotation * axis::Forward * cameraDistance_;
}

Vec3 FramingFollow::Place(const Vec3& current, const Vec3& target, const Quat& rotation, float deltaTime,
                          bool damp) const {
    const Vec3 desired = DesiredPosition(target, rotation);
    if (!damp) {
        return desired;
    }
    // Damped in the camera's own frame, so that "sideways" means sideways on the screen.
    Vec3 local = glm::inverse(rotation) * (desired - current);
    local.x *= CaughtUpShare(damping_.x, deltaTime);
    local.y *= CaughtUpShare(damping_.y, deltaTime);
    local.z *= CaughtUpShare(damping_.z, deltaTime);
    return current + rotation * local;
}

}  // namespace engine
