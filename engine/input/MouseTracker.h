// Turns mouse events that arrive between frames into one frame's mouse state. The button changes
// at most once per frame: a click that goes down and up between two samples is spread over two
// frames, so that every press is seen to begin and to end.
#pragma once

#include <deque>

#include "engine/core/Math.h"
#include "engine/input/MouseState.h"

namespace engine {

class MouseTracker {
public:
    void Move(const Vec2& position);
    void Button(bool down, const Vec2& position);
    // A button change where the pointer already is.
    void Button(bool down);

    void Sample(MouseState& mouse);

private:
    Vec2 position_{0.0f};
    bool held_ = false;
    // Button changes not yet sampled, oldest first (true = down).
    std::deque<bool> changes_;
};

}  // namespace engine
