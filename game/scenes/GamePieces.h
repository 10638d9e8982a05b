// Every level piece of the game, as the shipped level files place them.
#pragma once

#include "game/frame/PieceLibrary.h"

namespace game {

const PieceLibrary& GamePieces();

}  // namespace game
