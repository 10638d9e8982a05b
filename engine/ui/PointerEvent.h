// What the event system tells a handler about one pointer: a finger or the mouse, in screen pixels
// (origin bottom-left, y up).
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0.0f};
    // Movement since the previous event of this pointer.
    Vec2 delta{0.0f};
    // Where the press began.
    Vec2 pressPosition{0.0f};
    bool dragging = false;
};

}  // namespace engine
