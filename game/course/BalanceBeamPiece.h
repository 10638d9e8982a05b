// The "BalanceBeam" level piece: a narrow plank running along +z from the piece's position, its top
// at the piece's height (place it at the track's level where the ground ends), on the balance-beam
// layer that the ground probe tells apart from the ground, over a deadly zone that takes a character
// falling off it or missing it. Fields: "length" (default 15) and "width" (default 0.6) of the
// plank.
#pragma once

#include "game/frame/LevelPiece.h"

namespace game {

LevelPiece BalanceBeamPiece();

}  // namespace game
