// "FightPhaseFlags": a pair of tall flags on both edges of the fight stretch, its root on the
// track's top at the middle; a trigger volume across the track between them makes confetti burst
// from both flag tops the first time the character runs through. No fields.
#pragma once

#include "game/frame/LevelPiece.h"

namespace game {

LevelPiece FightPhaseFlagsPiece();

}  // namespace game
