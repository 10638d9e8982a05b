// The finger's sideways drag in the frame, as the steering movement modes read it.
#pragma once

#include <optional>

namespace game {

// This frame's horizontal drag as a share of the screen width (a drag across the whole screen is
// 1), or nothing when the character must not steer: no press, a press that began on the interface,
// or a finger that did not move this frame (a resting finger keeps its last delta, which must not
// steer again).
std::optional<float> SteeringDrag();

}  // namespace game
