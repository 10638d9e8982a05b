// Implemented by interface components that take a click: a press that goes down and comes up on
// the same component, without being taken over by a drag.
#pragma once

#include "engine/ui/PointerEvent.h"

namespace engine {

class ClickHandler {
public:
    virtual ~ClickHandler() = default;

    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

}  // namespace engine
