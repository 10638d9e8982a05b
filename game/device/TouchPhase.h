// The phase of the game's one finger in a frame, as the input manager samples it; None while no
// finger (or mouse button) is down.
#pragma once

#include <cstdint>

namespace game {

enum class TouchPhase : int32_t {
    None = -1,
    Began = 0,
    Moved = 1,
    Stationary = 2,
    Ended = 3,
    Canceled = 4,
};

}  // namespace game
