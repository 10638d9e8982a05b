// The "JustBeforeGoalTrigger" level piece: an invisible volume `width` across the track a few
// metres before the goal line; running into it tells the HUD to show the end-run hint on the
// first level. It fires once.
#pragma once

#include "game/frame/LevelPiece.h"

namespace game {

LevelPiece JustBeforeGoalTriggerPiece();

}  // namespace game
