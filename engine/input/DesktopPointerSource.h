// The desktop's mouse standing in for the finger. The app feeds it the window's mouse events in
// window pixels (origin top-left, y down, as window systems report them); frames see screen pixels
// with the origin bottom-left and y up.
#pragma once

#include "engine/input/MouseTracker.h"
#include "engine/input/TouchSource.h"

namespace engine {

class DesktopPointerSource final : public TouchSource {
public:
    DesktopPointerSource() : TouchSource(PlatformKind::Desktop) {}

    void MouseMotion(const Vec2& windowPixels);
    // The left button only; the app leaves the other buttons out.
    void MouseButton(bool down, const Vec2& windowPixels);
    // The window lost the focus: a held button will never report its release, so release it now.
    void FocusLost();

    void Sample(InputState& state) override;

private:
    Vec2 ToScreen(const Vec2& windowPixels) const;

    // In window pixels; converted when sampled, so that a resize between events cannot mix scales.
    MouseTracker mouse_;
};

}  // namespace engine
