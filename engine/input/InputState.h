// What a touch source reports for one frame: the touches in the order their fingers went down,
// and the mouse.
#pragma once

#include <vector>

#include "engine/input/MouseState.h"
#include "engine/input/Touch.h"

namespace engine {

struct InputState {
    std::vector<Touch> touches;
    MouseState mouse;
};

}  // namespace engine
