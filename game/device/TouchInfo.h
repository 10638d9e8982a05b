// The static reader of the first touch, over the engine's input. On a phone it reads the first
// finger; on any other platform the mouse stands in for the finger (mouse mode), and a held button
// reads as a moving finger. Positions are screen pixels with z = 0; with no engine input there is
// no touch.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "game/device/TouchPhase.h"

namespace game {

class TouchInfo {
public:
    TouchInfo() = delete;

    static TouchPhase GetPhase();
    static engine::Vec3 GetPosition();
    // Mouse mode measures the move from the position of the previous reading, which this call
    // then advances; read it once per frame.
    static engine::Vec3 GetDeltaPosition();

    static bool IsAndroid();
    static bool IsIOS();
    // Neither phone platform: mouse mode.
    static bool IsEditor();

private:
    // The flags describe the current touch source; they are worked out on first use and again
    // only when the engine's input switches to another source.
    static void RefreshPlatform();

    static inline bool _isAndroid = false;
    static inline bool _isIOS = false;
    static inline bool _isEditor = true;
    static inline engine::Vec3 _prebPosition{0.0f};
    static inline uint64_t _platformGeneration = 0;
};

}  // namespace game
