// A touch source that plays a script of finger actions, one frame per sample: for tests and the
// autoplay bot. Positions are screen pixels (origin bottom-left, y up). The script goes through
// the same event trackers as the real sources; on a phone platform it makes touches, on the desktop
// finger 0 is the mouse with its left button and other fingers are left out.
#pragma once

#include <cstdint>
#include <deque>
#include <map>

#include "engine/input/FingerTracker.h"
#include "engine/input/MouseTracker.h"
#include "engine/input/TouchSource.h"

namespace engine {

class ScriptedTouchSource final : public TouchSource {
public:
    explicit ScriptedTouchSource(PlatformKind platform = PlatformKind::Android) : TouchSource(platform) {}

    // Each call queues frames after those already queued and returns the source for chaining.
    // One frame: the finger goes down.
    ScriptedTouchSource& Press(const Vec2& at, int finger = 0);
    // The finger slides in a straight line, reaching `to` on the last of `frames` frames. A finger
    // that is not down does not move, except on the desktop, where the mouse hovers.
    ScriptedTouchSource& MoveTo(const Vec2& to, int frames = 1, int finger = 0);
    // Frames in which nothing changes: fingers that are down rest.
    ScriptedTouchSource& Hold(int frames = 1);
    // One frame: the finger lifts where it is.
    ScriptedTouchSource& Release(int finger = 0);
    // One frame: the system takes every touch away. The mouse cannot be cancelled; it is released.
    ScriptedTouchSource& Cancel();

    // Frames still queued; once none are, fingers that are down stay down and rest.
    int64_t PendingFrames() const;

    void Sample(InputState& state) override;

private:
    enum class Action { Press, Move, Hold, Release, Cancel };
    struct Step {
        Action action;
        int finger = 0;
        Vec2 from{0.0f};
        Vec2 to{0.0f};
        int frames = 1;
        int played = 0;
    };

    ScriptedTouchSource& Queue(Step step);
    void Play(Action action, int finger, const Vec2& position);

    std::deque<Step> steps_;
    // Where each finger will be once the queued frames have played.
    std::map<int, Vec2> scriptedPositions_;
    FingerTracker fingers_;
    MouseTracker mouse_;
};

}  // namespace engine
