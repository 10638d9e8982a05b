// The ad-creative mode's failed window: a dim backdrop, a red header that drops in, the title that
// bounces into view and the retry button, and the TemplateFailedWindowHandler with its references.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/ui/play/TemplateFailedWindowHandler.h"

namespace game {

TemplateFailedWindowHandler& BuildAdCreativeFailedWindow(engine::SceneObject& window);

}  // namespace game
