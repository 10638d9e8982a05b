// The "MagnetBlock" level piece: a horseshoe magnet on a stand beside the track, its red and blue
// poles pointing along the piece's -X axis, towards the track when the piece stands on its right
// (rotate it 180 degrees about Y for the left). Plates that reach into the space in front of the
// poles are pulled off the bar and stick between the poles, at the magnet point. Place it on the
// ground's top; it has no fields.
#pragma once

#include "game/frame/LevelPiece.h"

namespace game {

LevelPiece MagnetBlockPiece();

}  // namespace game
