// The goal line level piece: a checkered stripe `width` across the track between two towers with
// "GOAL" signs, the goal layer's trigger volume that starts the finale, and confetti cannons on both
// towers that fire when the character reaches it.
#pragma once

#include "game/frame/LevelPiece.h"

namespace game {

LevelPiece GoalLinePiece();

}  // namespace game
