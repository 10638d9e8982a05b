// Application-wide switches announced on the event bus.
#pragma once

#include <cstdint>

namespace game {

enum class SystemEventType : int32_t {
    RuntimeDebugEnabled = 0,
};

}  // namespace game
