// The leaderboard window's tree: a dim backdrop over the home window that takes every finger, and
// on it a card with the close button, the title, the player's total score and the scrolling list
// of rows (Leaderboard), confetti falling over all.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/ui/play/LeaderboardResultWindowHandler.h"

namespace game {

// Builds the tree under `root`, a window root stretched over the screen, and puts the handler on it.
LeaderboardResultWindowHandler& BuildLeaderboardResultWindow(engine::SceneObject& root);

}  // namespace game
