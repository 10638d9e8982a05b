// The meaning of a notification pulse.
#pragma once

#include <cstdint>

namespace game {

enum class NotificationFeedback : int32_t {
    Success = 0,
    Warning = 1,
    Error = 2,
};

}  // namespace game
