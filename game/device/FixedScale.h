// Keeps a scene object at the world size it started with however its parents are scaled (an
// effect or a label on a character that grows). A parent scaled to zero along an axis leaves that
// axis as it is until the parent has a size again, when the next frame restores it.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace game {

class FixedScale : public engine::Behaviour {
protected:
    void Start() override;
    // After the updates, routines and tweens of the frame, so that no grown frame is ever drawn.
    void LateUpdate() override;

private:
    engine::Vec3 defaultScale{1.0f};
};

}  // namespace game
