// The "Gear" level piece: a toothed wheel standing beside the track on a post, spinning about the
// piece's X axis; the plates that reach into the wheel are knocked off. Its face is the piece's YZ
// plane and its post stands on the +X side: rotate the piece 180 degrees about Y to stand it on the
// left of the track. Place it on the ground's top. Fields: "rotateDuration360" (seconds per turn,
// default 2), "rotateDirection" (0 = Left, 1 = Right, default 1), "radius" (default 1.8; the hub
// stands 0.4 higher than that).
#pragma once

#include "game/frame/LevelPiece.h"

namespace game {

LevelPiece GearPiece();

}  // namespace game
