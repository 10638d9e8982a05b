// Confetti for the end-of-level windows: a rect stretched over the window holding the coloured
// bits of a ConfettiRain. The bits take no fingers.
#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "game/ui/play/ConfettiRain.h"

namespace game {

ConfettiRain& AddConfettiRain(engine::SceneObject& parent, const std::string& name, int pieceCount);

}  // namespace game
