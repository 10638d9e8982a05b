/*
 * Paces by deadlines: Wait sleeps until a planned moment and then moves it on by one period, so a
 * slightly late wake-up does not delay the frames after it. Lap measures from a time stamp of its
 * own.
 */
#include "app/FramePacer.h"

#include <algorithm>
#include <thread>

namespace app {

// A rate below 1 counts as 1, which keeps the division from meeting zero.
FramePacer::FramePacer(int framesPerSecond, bool limit)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / std::max(framesPerSecond, 1)))),
      limit_(limit) {
    Restart();
}

double FramePacer::Lap() {
    const Clock::time_point now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - lap_).count();
    lap_ = now;
    return seconds;
}

void FramePacer::Wait() {
    if (!limit_) {
        return;
    }
    const Clock::time_point now = Clock::now();
    // At 60 frames per second, being up to about 16.7 ms late is still caught up.
    if (now > next_ + period_) {
        next_ = now + period_;
        return;
    }
    std::this_thread::sleep_until(next_);
    next_ += period_;
}

void FramePacer::Restart() {
    lap_ = Clock::now();
    next_ = lap_ + period_;
}

}  // namespace app
