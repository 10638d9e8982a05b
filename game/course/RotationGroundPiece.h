// The "RotationGround" level piece: a striped turntable disc lying on the piece's position, turning
// about Y once every 10 s. It is decoration only: it has no collider and carries nothing, so lay it
// on the ground's top or beside the track. Field "radius" (default 3).
#pragma once

#include "game/frame/LevelPiece.h"

namespace game {

LevelPiece RotationGroundPiece();

}  // namespace game
