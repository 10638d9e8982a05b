// The interface's own pictures, painted at start-up (each on a thread of its own, ready by the time
// an image first shows it) and registered under the sprite names that the
// windows and the settings assets use: the skin shop's lock and rarity gradients, the home window's
// shop, trophy and settings icons, the settings switches, the rays behind a reward, the upgrade icons
// named by IncrementalsSetting and the leaderboard's flags (FlagSprites). Painting again replaces them
// in place.
#pragma once

#include "engine/ui/SpriteRegistry.h"

namespace game {

void PaintInterfaceSprites(engine::SpriteRegistry& sprites);

}  // namespace game
