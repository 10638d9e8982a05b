// The clock that behaviours read: frame and fixed-step durations, game time and frame count.
#pragma once

#include <cstdint>

namespace engine {

struct Time {
    // Seconds of game time since the runtime started.
    double time = 0.0;
    // Duration of the current frame; inside fixed updates it reads the fixed step.
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    // Game time reached by the fixed steps; trails `time` by less than one fixed step.
    double fixedTime = 0.0;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine
