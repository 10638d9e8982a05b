// A touch screen's fingers. The app feeds it the platform's finger events with positions
// normalised to [0, 1] across the screen (origin top-left, y down); frames see screen pixels with
// the origin bottom-left and y up. It stands for a phone, so the game reads touches, not the mouse.
#pragma once

#include <cstdint>

#include "engine/input/FingerTracker.h"
#include "engine/input/TouchSource.h"

namespace engine {

class TouchScreenSource final : public TouchSource {
public:
    explicit TouchScreenSource(PlatformKind platform = PlatformKind::Android);

    void FingerDown(int64_t fingerId, const Vec2& normalised);
    void FingerMotion(int64_t fingerId, const Vec2& normalised);
    void FingerUp(int64_t fingerId, const Vec2& normalised);
    void CancelAll() { fingers_.CancelAll(); }

    void Sample(InputState& state) override;

private:
    Vec2 ToScreen(const Vec2& normalised) const;

    // In normalised coordinates; converted when sampled, so that a resize between events cannot
    // mix scales.
    FingerTracker fingers_;
};

}  // namespace engine
