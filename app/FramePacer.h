// Keeps a windowed loop at the game's frame rate where the display does not: with vsync off or
// refused, or on a display whose refresh is not the game's rate. It also measures each frame's
// real duration, which the game steps by.
#pragma once

#include <chrono>

namespace app {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // `limit` false only measures; Wait then returns at once.
    FramePacer(int framesPerSecond, bool limit);

    bool Limits() const { return limit_; }
    // Real seconds since the previous call (or since the pacer was made or restarted).
    double Lap();
    // Sleeps until the next frame is due. A loop that fell more than a frame behind starts again
    // from now instead of rushing frames to catch up.
    void Wait();
    // After a pause: the time away is not one long frame, and no frames are owed for it.
    void Restart();

private:
    Clock::duration period_;
    bool limit_;
    Clock::time_point lap_;
    Clock::time_point next_;
};

}  // namespace app
