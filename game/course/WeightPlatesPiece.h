// The "WeightPlates" level piece: a pile of plates to pick up, lying flat with its bottom plate on
// the piece's position (place it on the ground's top). Fields: "plateCount" (required, 1 to 5), how
// many plates the pile shows and gives; "attractSpeed" (units per second, default 15), how fast a
// magnetised character draws it in.
#pragma once

#include "game/frame/LevelPiece.h"

namespace game {

LevelPiece WeightPlatesPiece();

}  // namespace game
