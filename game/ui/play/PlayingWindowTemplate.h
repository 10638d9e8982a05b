// The playing window's tree (the HUD): a safe area inside the notch and banner margins holding the
// level title, the progress bar with the level numbers in discs at its ends, the coin counter, the
// reload button, the fight banner, the combo counter, the end run's multiplier and the first-level
// hints, and the PlayingWindowHandler with its references. Only the reload button takes a finger.
#pragma once

#include "engine/scene/ObjectTemplate.h"

namespace game {

// Fills a window root (a rect stretched over the interface) named "PlayingWindow".
const engine::ObjectTemplate& PlayingWindowTemplate();

}  // namespace game
