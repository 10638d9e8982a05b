// The roof panels level piece: `count` panels of the end run's roof in a row along +z, `spacing`
// apart from the piece's origin, `height` above the track and `width` across it, on posts at both
// sides. The panels are see-through, since the camera behind the character runs at about their
// height; their colours warm along the row, and with `lastMarked` the last one is the gold panel of
// the maximum reward with "MAX" on its posts. A trigger volume tagged "BonusRoofTrigger" hangs under
// the middle of each.
#pragma once

#include "game/frame/LevelPiece.h"

namespace game {

LevelPiece RoofPanelsPiece();

}  // namespace game
