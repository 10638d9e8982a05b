// The "ItemMagnet" level piece: a red horseshoe magnet spinning over the track, standing on the
// piece's position (place it on the ground's top). The character that runs into it attracts the
// pickups around it for a while.
#pragma once

#include "game/frame/LevelPiece.h"

namespace game {

LevelPiece ItemMagnetPiece();

}  // namespace game
