// The leaderboard's country flags, painted at start-up in simplified but recognisable designs and
// registered as "Flag_" and the country's two-letter code, the names CountrySetting's "flagImage"
// uses.
#pragma once

#include "engine/ui/SpriteRegistry.h"

namespace game {

void PaintFlagSprites(engine::SpriteRegistry& sprites);

}  // namespace game
