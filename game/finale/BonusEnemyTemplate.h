// The bonus enemies of the end run as level pieces. "BonusEnemy" is one enemy with its own
// `coinMultiplier`. "BonusEnemies" is a field of `rows` rows `rowSpacing` apart along +z, each of
// `perRow` enemies spread over `width` across the track, that share `totalMultiplier` among them
// (every one at least 1; a total below the number of enemies gives them 0).
#pragma once

#include "engine/scene/ObjectTemplate.h"
#include "game/frame/LevelPiece.h"

namespace game {

// One enemy, facing the runner, with its label showing no multiplier yet.
const engine::ObjectTemplate& BonusEnemyTemplate();

LevelPiece BonusEnemyPiece();
LevelPiece BonusEnemiesPiece();

}  // namespace game
