// Turns finger events that arrive between frames into one frame's touches with their phases.
// A finger that goes down and up between two samples still gets a Began frame before its Ended
// frame, so a quick tap is never lost; touches stay in the order their fingers went down.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Touch.h"

namespace engine {

class FingerTracker {
public:
    void Down(int64_t fingerId, const Vec2& position);
    void Move(int64_t fingerId, const Vec2& position);
    void Up(int64_t fingerId, const Vec2& position);
    // The system took every touch away (a call came in, the app left the foreground).
    void CancelAll();

    void Sample(std::vector<Touch>& touches);

private:
    struct Finger {
        int64_t id = 0;
        Vec2 position{0.0f};
        Vec2 sampledPosition{0.0f};
        bool began = false;
        bool lifted = false;
        bool canceled = false;
        // Its Ended or Canceled frame has been sampled.
        bool gone = false;
    };

    // The finger with this id that is still on the screen, or null.
    Finger* FindDown(int64_t fingerId);

    std::vector<Finger> fingers_;
};

}  // namespace engine
