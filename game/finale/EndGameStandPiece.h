// The end of the end run as a level piece: the finish line at the piece's origin (a trigger volume
// tagged "FightEnemiesFinishPoint", `width` across), the centre of the audience stand
// `centerDistance` ahead of it (tagged "FightEnemiesStandCenter", a gold podium on the ground) with
// stepped bleachers around its far half where `spectators` fans wait to cheer, and confetti cannons
// around the podium that fire when the character arrives there.
#pragma once

#include "game/frame/LevelPiece.h"

namespace game {

LevelPiece EndGameStandPiece();

}  // namespace game
