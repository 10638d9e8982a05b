/*
 * Start records the world scale, and LateUpdate adjusts the local scale each frame until the world
 * scale matches it again.
 */
#include "game/device/FixedScale.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace game {

void FixedScale::Start() {
    defaultScale = GetTransform().LossyScale();
}

void FixedScale::LateUpdate() {
    engine::Transform& transform = GetTransform();
    const engine::Vec3 world = transform.LossyScale();
    engine::Vec3 local = transform.LocalScale();
    for (int axis = 0; axis < 3; ++axis) {
        // Dividing by the world scale cancels the parents' share: local 1 under a parent grown to
        // 2, having started at 1, gives 1 / 2 * 1 = 0.5.
        const float corrected = local[axis] / world[axis] * defaultScale[axis];
        if (std::isfinite(corrected)) {
            local[axis] = corrected;
        }
    }
    if (local != transform.LocalScale()) {
        transform.SetLocalScale(local);
    }
}

}  // namespace game
