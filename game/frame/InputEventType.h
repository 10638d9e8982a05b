// Touch events of the event bus, sent by the input manager on the frame a touch begins or ends.
#pragma once

#include <cstdint>

namespace game {

enum class InputEventType : int32_t {
    BeginTouch = 0,
    EndTouch = 1,
};

}  // namespace game
