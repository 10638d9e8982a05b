// The strength of an impact pulse.
#pragma once

#include <cstdint>

namespace game {

enum class ImpactFeedback : int32_t {
    Light = 0,
    Medium = 1,
    Heavy = 2,
};

}  // namespace game
