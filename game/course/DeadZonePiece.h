// The "DeadZone" level piece: an invisible trigger volume on the deadly layer, laid under gaps and
// off the sides of the course; the character dies on entering it. Field "size" (required): the
// volume's extent along its axes.
#pragma once

#include "game/frame/LevelPiece.h"

namespace game {

LevelPiece DeadZonePiece();

}  // namespace game
