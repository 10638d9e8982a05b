#include "engine/camera/CameraBlend.h"

#include <algorithm>

namespace engine {

float CameraBlend::Weight(double elapsed) const {
    if (IsCut()) {
        return 1.0f;
    }
    const float t = static_cast<float>(std::clamp(elapsed / duration, 0.0, 1.0));
    // The cubic with zero slope at both ends: the view neither jerks away nor lands with a bump.
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace engine
