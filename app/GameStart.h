// Starting the game for a run: the engine's start-up work (rating the device, unless the command
// line fixed the rank), then the game host with the command line's choices.
#pragma once

#include <memory>

#include "app/AppOptions.h"
#include "game/scenes/GameHost.h"

namespace app {

// Call once any window is open, so that the rating knows the graphics device. `adverts` is the
// mode's own advert policy, used when the command line names none; `drawn` tells the game that its
// frames are drawn (GameHostOptions::drawn). Throws as GameHost does.
std::unique_ptr<game::GameHost> StartGame(const AppOptions& options, engine::AdvertPolicy adverts,
                                          bool drawn);

}  // namespace app
