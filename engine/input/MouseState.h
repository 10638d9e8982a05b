// The left mouse button and the pointer position as sampled for one frame, in screen pixels
// (origin bottom-left, y up).
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct MouseState {
    Vec2 position{0.0f};
    // Went down in this frame; buttonHeld is then true as well.
    bool buttonDown = false;
    bool buttonHeld = false;
    // Went up in this frame.
    bool buttonUp = false;

    bool operator==(const MouseState&) const = default;
};

}  // namespace engine
