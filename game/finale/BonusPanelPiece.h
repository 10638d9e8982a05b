// The bonus panel level piece: a coloured landing pad on the bonus-panel layer showing its coin
// multiplier, fixed or sliding to a point `slide` metres to its right and back.
#pragma once

#include "game/frame/LevelPiece.h"

namespace game {

LevelPiece BonusPanelPiece();

}  // namespace game
