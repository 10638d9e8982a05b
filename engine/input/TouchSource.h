// Where the frame's touches and mouse state come from: the window's mouse, a touch screen, or a
// script. The engine's input samples the current source once per frame, before any behaviour runs;
// between samples a source gathers the events the app feeds it.
#pragma once

#include "engine/core/Math.h"
#include "engine/input/InputState.h"
#include "engine/input/PlatformKind.h"

namespace engine {

class TouchSource {
public:
    explicit TouchSource(PlatformKind platform) : platform_(platform) {}
    virtual ~TouchSource() = default;
    TouchSource(const TouchSource&) = delete;
    TouchSource& operator=(const TouchSource&) = delete;

    PlatformKind Platform() const { return platform_; }

    // The screen in pixels, which sources fed with window or normalised coordinates convert to
    // when they are sampled. The engine's input keeps it equal to the screen the canvases cover.
    const Vec2& ScreenSize() const { return screenSize_; }
    void SetScreenSize(const Vec2& pixels) { screenSize_ = pixels; }

    // Writes this frame's state from what happened since the previous sample.
    virtual void Sample(InputState& state) = 0;

private:
    PlatformKind platform_;
    Vec2 screenSize_{0.0f};
};

}  // namespace engine
