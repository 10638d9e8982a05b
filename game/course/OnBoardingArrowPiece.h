// The "OnBoardingArrow" level piece: a big yellow arrow pointing down at the piece's position,
// bobbing half a unit up and back, to show a new player where to steer. It has no fields and no
// collider.
#pragma once

#include "game/frame/LevelPiece.h"

namespace game {

LevelPiece OnBoardingArrowPiece();

}  // namespace game
