// The "Plank" level piece: a beam turning flat about a post standing on the piece's position (place
// it on the ground's top); it sweeps the plates it catches off the bar. Fields: "rotateDuration360"
// (seconds per turn, default 3), "rotateDirection" (0 = Left, 1 = Right, default 1), "length"
// (default 5), "height" (of the beam's centre above the ground, default 2.4).
#pragma once

#include "game/frame/LevelPiece.h"

namespace game {

LevelPiece PlankPiece();

}  // namespace game
