// The home window's tree: the shop button with the leaderboard's trophy under it, the settings button
// under the coin counter, the level number at the top, the steering hint over the character, and at the
// bottom the offer to start with the maximum weight and the two upgrade cards. Only the buttons stop a
// finger; everywhere else a press starts the run.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/ui/menus/HomeWindowHandler.h"

namespace game {

// Builds the tree under `root`, a window root stretched over the screen, inside a "SafeArea" panel
// kept clear of a notch and the home indicator, and puts the handler, with its references, on the
// root.
HomeWindowHandler& BuildHomeWindow(engine::SceneObject& root);

}  // namespace game
