// The "Ground" level piece: a solid, static block that the character runs on, on the ground layer
// that the ground probe looks for. A level gives its extent one of two ways:
// - "size" [x, y, z]: the block's extent about the piece's position;
// - "from" and "to": where the block starts and ends along the track (z, from the piece's
//   position), with "width" (x) and "thickness" (y, 1 unless given); the piece then stands at the
//   block's centre.
// Giving both ways, or neither, is an error in the level file.
#pragma once

#include "game/frame/LevelPiece.h"

namespace game {

LevelPiece GroundPiece();

}  // namespace game
