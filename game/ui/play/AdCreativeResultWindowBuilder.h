// The ad-creative mode's result window: a dim backdrop, a gold header with stars and "LEVEL{0}"
// that drops in, the title ribbon that pops up with confetti and the next-level button, and the
// TemplateResultWindowHandler with its references.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/ui/play/TemplateResultWindowHandler.h"

namespace game {

TemplateResultWindowHandler& BuildAdCreativeResultWindow(engine::SceneObject& window);

}  // namespace game
