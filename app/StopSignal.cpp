#include "app/StopSignal.h"

#include <signal.h>

#include <csignal>

namespace app {
namespace {

volatile std::sig_atomic_t stopRequested = 0;

extern "C" void RequestStop(int) {
    stopRequested = 1;
}

void Listen(int signalNumber) {
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a call blocked when the stop comes returns (EINTR) instead of waiting on.
    action.sa_flags = 0;
    sigaction(signalNumber, &action, nullptr);
}

}  // namespace

void ListenForStopSignals() {
    Listen(SIGTERM);
    Listen(SIGINT);
}

bool StopRequested() {
    return stopRequested != 0;
}

}  // namespace app
