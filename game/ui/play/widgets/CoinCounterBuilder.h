// The coin counter the windows share: a dark rounded pill with a gold coin at its left and the
// player's coins in bold white beside it.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/kit/InterfaceKit.h"
#include "game/ui/play/widgets/StoredCoinArea.h"

namespace game {

// The counter object "StoredCoinArea" under `parent`, placed and sized by `place`; the coin and the
// number scale with its height.
StoredCoinArea& AddCoinCounter(engine::SceneObject& parent, const kit::Place& place);

}  // namespace game
