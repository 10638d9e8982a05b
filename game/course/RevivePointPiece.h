// The "RevivePoint" level piece: a marker where a revived character rises; the character picks
// the last one behind the place it died. No fields.
#pragma once

#include "game/frame/LevelPiece.h"

namespace game {

LevelPiece RevivePointPiece();

}  // namespace game
