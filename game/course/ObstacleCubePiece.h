// The "ObstacleCube" level piece: a solid-looking block standing on the piece's position (place it
// on the ground's top) whose whole volume knocks off the plates that reach into it. It never stops
// or harms the character. Field "size" (default [1.2, 4, 1.2]): the block's extent along its axes.
#pragma once

#include "game/frame/LevelPiece.h"

namespace game {

LevelPiece ObstacleCubePiece();

}  // namespace game
