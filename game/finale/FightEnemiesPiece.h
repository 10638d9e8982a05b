// The "FightEnemies" level piece: the crowd of blowable enemies on a fight stretch, as rows from
// the piece's position forward (+z), evenly spaced over "length" (the distance from the first row
// to the last). "rows" lists how many enemies stand in each row, front to back: 1, or 2 for a pair.
// The rows jump between twelve lanes across the track so that no steering line misses them all;
// "firstLane" (0 to 11, 0 unless given) is the lane of the first row, and each row takes the next.
// The second enemy of a pair stands 2.8 across, on the far side of the centre. The enemies are
// named "Enemy1", "Enemy2", ... front to back, the lane's enemy before its partner.
// The crowd needs corpse heaps in the level ("EnemyCorpseLanding").
#pragma once

#include "game/frame/LevelPiece.h"

namespace game {

LevelPiece FightEnemiesPiece();

}  // namespace game
