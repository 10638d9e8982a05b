/*
 * Mixes two camera views by one unclamped weight, renormalising the rotation so that rounding
 * cannot build up.
 */
#include "engine/camera/CameraState.h"

namespace engine {

CameraState Blend(const CameraState& from, const CameraState& to, float weight) {
    return {from.position + (to.position - from.position) * weight,
            glm::normalize(glm::slerp(from.rotation, to.rotation, weight)), Lerp(from.lens, to.lens, weight)};
}

}  // namespace engine
