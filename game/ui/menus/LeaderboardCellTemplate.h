// "LeaderboardCell": one row of the leaderboard, as wide as the list makes it and RowHeight tall:
// a rounded plate with the rank at the left, the flag and the name. Its canvas group hides it
// without closing its place. Takes no finger, so a drag anywhere scrolls the list.
// "LeaderboardCellSpacer": the closed gap that opens to a row's height.
#pragma once

#include "engine/scene/ObjectTemplate.h"

namespace game {

inline constexpr float LeaderboardRowHeight = 110.0f;

const engine::ObjectTemplate& LeaderboardCellTemplate();
const engine::ObjectTemplate& LeaderboardCellSpacerTemplate();

}  // namespace game
