/*
 * The handler only sets a flag, as little else is allowed inside a signal handler; once set, it
 * stays set.
 */
#include "app/StopSignal.h"

#include <csignal>

namespace app {
namespace {

volatile std::sig_atomic_t stopRequested = 0;

extern "C" void RequestStop(int) {
    stopRequested = 1;
}

}  // namespace

void ListenForStopSignals() {
    std::signal(SIGTERM, RequestStop);
    std::signal(SIGINT, RequestStop);
}

bool StopRequested() {
    return stopRequested != 0;
}

}  // namespace app
