// The "Portal" level piece: a round gate standing on the piece's position with a gem floating in
// it; the gem vanishes as the player runs through. The gate is 3 m wide, so place it on the
// runner's line.
#pragma once

#include "game/frame/LevelPiece.h"

namespace game {

LevelPiece PortalPiece();

}  // namespace game
