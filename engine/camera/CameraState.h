// Where a camera stands, where it looks and through which lens: what a virtual camera works out
// every frame and what the brain blends and gives to the real camera.
#pragma once

#include "engine/camera/CameraLens.h"
#include "engine/core/Math.h"

namespace engine {

struct CameraState {
    Vec3 position{0.0f};
    Quat rotation = IdentityRotation;
    CameraLens lens;
};

// `weight` 0 gives `from`, 1 gives `to`; positions and lenses mix linearly, rotations along the
// shorter arc.
CameraState Blend(const CameraState& from, const CameraState& to, float weight);

}  // namespace engine
