// The "Rails" level piece: a pair of parallel rails running along +z from the piece's position, one
// either side of the track, their tops at the height of a fresh character's bar, for the character
// to glide across a gap with its bar laid on both. Place it at the track's level where the ground
// ends, and lay the ground after it lower than the rails' tops by about the bar's height, so that a
// big character, which hangs lower, lands on it too; a deadly zone below the gap is the level's.
// Fields: "leftLength" and "rightLength" (default 20), each rail's length; "spacing" (default 4),
// the distance between the rails' centre lines; "height" (default 2), the rails' top above the
// piece's position. Turn the piece about x for rails that rise or fall.
#pragma once

#include "game/frame/LevelPiece.h"

namespace game {

LevelPiece RailsPiece();

}  // namespace game
