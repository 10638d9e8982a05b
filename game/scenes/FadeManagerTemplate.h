// The scene transition object: a FadeManager over an overlay canvas whose loading background, a
// black panel with its canvas group, covers the screen above every other interface. The launch
// scene and the main scene both hold one; the first to wake lives on.
#pragma once

#include "engine/scene/ObjectTemplate.h"

namespace game {

const engine::ObjectTemplate& FadeManagerTemplate();

}  // namespace game
