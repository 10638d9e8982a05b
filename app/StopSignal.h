// The system asking the game to stop (SIGTERM, SIGINT): noted by a signal handler, read by the loops
// between frames, so that a stop ends the run in order and the player's records are stored. A call
// blocked when the stop comes is not restarted, so that no wait outlasts the stop.
#pragma once

namespace app {

// Installs the handlers; call first thing, so that an early stop is not lost.
void ListenForStopSignals();
bool StopRequested();

}  // namespace app
