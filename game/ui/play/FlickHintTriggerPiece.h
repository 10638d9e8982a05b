// The "FlickHintTrigger" level piece: an invisible volume `width` across the track; running into
// it shows the flick hint, once per level.
#pragma once

#include "game/frame/LevelPiece.h"

namespace game {

LevelPiece FlickHintTriggerPiece();

}  // namespace game
