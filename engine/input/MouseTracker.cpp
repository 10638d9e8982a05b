#include "engine/input/MouseTracker.h"

namespace engine {

void MouseTracker::Move(const Vec2& position) {
    position_ = position;
}

void MouseTracker::Button(bool down, const Vec2& position) {
    position_ = position;
    Button(down);
}

void MouseTracker::Button(bool down) {
    changes_.push_back(down);
}

void MouseTracker::Sample(MouseState& mouse) {
    mouse.buttonDown = false;
    mouse.buttonUp = false;
    while (!changes_.empty()) {
        const bool down = changes_.front();
        changes_.pop_front();
        // A repeated down or up (focus changes can cause them) is no change at all.
        if (down != held_) {
            held_ = down;
            mouse.buttonDown = down;
            mouse.buttonUp = !down;
            break;
        }
    }
    mouse.buttonHeld = held_;
    mouse.position = position_;
}

}  // namespace engine
