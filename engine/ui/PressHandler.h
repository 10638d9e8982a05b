// Implemented by interface components that react when a pointer goes down on them and when that
// press ends (wherever the pointer is by then).
#pragma once

#include "engine/ui/PointerEvent.h"

namespace engine {

class PressHandler {
public:
    virtual ~PressHandler() = default;

    virtual void OnPointerDown(const PointerEvent& event) = 0;
    // Also sent when the press is taken over by a drag or cancelled.
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

}  // namespace engine
