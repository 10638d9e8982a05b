// One finger on a touch screen as sampled for one frame: its phase, where it is in screen pixels
// (origin bottom-left, y up) and how far it moved since the previous frame.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase : int32_t {
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

struct Touch {
    int64_t fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0.0f};
    Vec2 deltaPosition{0.0f};

    bool operator==(const Touch&) const = default;
};

}  // namespace engine
