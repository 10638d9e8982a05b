// Implemented by interface components that follow a pointer dragged across them (sliders, scroll
// views). A drag begins once the pointer has moved past the event system's threshold, and a drag
// that begins elsewhere than the press ends that press without a click.
#pragma once

#include "engine/ui/PointerEvent.h"

namespace engine {

class DragHandler {
public:
    virtual ~DragHandler() = default;

    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
    // False to begin dragging at the first movement (a slider should follow the finger at once).
    virtual bool UsesDragThreshold() const { return true; }
};

}  // namespace engine
