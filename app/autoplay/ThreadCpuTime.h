// The CPU time the calling thread has used so far. Unlike the wall clock it leaves out the time
// the thread waits or other programs run, so the game's own cost can be read on a busy machine.
#pragma once

#include <chrono>
#include <ctime>

namespace app {

inline std::chrono::nanoseconds ThreadCpuTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace app
