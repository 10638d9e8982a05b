// The "DestructibleWall" level piece: a brick wall across the whole track, standing on the piece's
// position (place it on the ground's top), with the plates it costs on a sign above it. Fields:
// "requiredPlateCount" (required, 0 to 999), the plates the character must carry and spends to break
// through; "wallType" (0 weak, 1 normal, 2 solid; default 1), stored with the wall only.
#pragma once

#include "game/frame/LevelPiece.h"

namespace game {

LevelPiece DestructibleWallPiece();

}  // namespace game
