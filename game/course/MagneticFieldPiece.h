// The "MagneticField" level piece: a magnetic patch of the floor, centred on the piece's position
// (place it on the ground's top), that pulls plates off the bar of a character running over it.
// Field: "size" (metres, default 6 x 0.4 x 4), the volume that counts as the field; it reaches half
// its height above and below the ground's top.
#pragma once

#include "game/frame/LevelPiece.h"

namespace game {

LevelPiece MagneticFieldPiece();

}  // namespace game
