// The "Ground" level piece: a solid, static block that the character runs on, on the ground layer
// that the ground probe looks for. Field "size" (required): the block's extent along its axes.
#pragma once

#include "game/frame/LevelPiece.h"

namespace game {

LevelPiece GroundPiece();

}  // namespace game
