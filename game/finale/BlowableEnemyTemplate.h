// "BlowableEnemy": one enemy of the fight phase, its feet at the root, facing the character coming
// down the track (-z). It wears the humanoid figure in the opponents' dark purple and black, stands
// in a red glow (on high-end devices) inside a trigger volume on the enemy layer, and carries its
// burst, its flight trail and the diamond it pops after the phase. It needs corpse heaps in the
// level ("EnemyCorpseLanding").
//
// "EnemyCorpseLanding": a pen beside the track where blown-away enemies pile up; its landing point,
// tagged "EnemyCorpseLandedPos", sits 1.7 above the root (corpses end 1.3 below it, scattered
// within a unit).
//
// Neither piece has fields.
#pragma once

#include "engine/scene/ObjectTemplate.h"
#include "game/frame/LevelPiece.h"

namespace game {

const engine::ObjectTemplate& BlowableEnemyTemplate();

LevelPiece BlowableEnemyPiece();
LevelPiece EnemyCorpseLandingPiece();

}  // namespace game
