/*
 * Mixes each lens value linearly without clamping t: 60 and 40 degrees at 0.25 give 55.
 */
#include "engine/camera/CameraLens.h"

namespace engine {

CameraLens Lerp(const CameraLens& from, const CameraLens& to, float t) {
    return {from.fieldOfView + (to.fieldOfView - from.fieldOfView) * t,
            from.nearClip + (to.nearClip - from.nearClip) * t,
            from.farClip + (to.farClip - from.farClip) * t};
}

}  // namespace engine
