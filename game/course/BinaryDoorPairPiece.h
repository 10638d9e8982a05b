// The "BinaryDoorPair" level piece: a choice gate across the 6 m track, its centre on the piece's
// position (place it on the ground's top). The left door covers x -3..0 and the right door 0..3 in
// the piece's space; each is a coloured frame (green good, red bad, or the purple mystery frame with
// question marks), a tinted pane, the item in the doorway and the item's name over the door.
// Field: "isMystery" (default false), both doors show the mystery frame.
#pragma once

#include "game/frame/LevelPiece.h"

namespace game {

LevelPiece BinaryDoorPairPiece();

}  // namespace game
