// The "WallLift" level piece: a gate across the track whose wall panel rises and sinks between two
// markers in an endless loop. Low, it scrapes the plates off a bar that passes under it; high, the
// bar passes beneath it whole. The runner always fits through the gap under the panel. Place it on
// the ground's top. Fields: "moveDuration" (seconds of one move, default 1), "moveInterval"
// (seconds of rest after each move, default 0.5), "wallDefaultPos" (0 = Up, 1 = Down, default 1),
// "width" (default 6.4), "downHeight" and "upHeight" (of the panel's lower edge at the two markers,
// defaults 1.9 and 5).
#pragma once

#include "game/frame/LevelPiece.h"

namespace game {

LevelPiece WallLiftPiece();

}  // namespace game
