// "PraiseText": a praise word for the notice window, carrying a PraiseText. Its rect sits over the
// track ahead, above the door banners and clear of the character; the label is big, bold, warm yellow
// with a dark outline, and no raycast target.
#pragma once

#include "engine/scene/ObjectTemplate.h"

namespace game {

const engine::ObjectTemplate& PraiseTextTemplate();

}  // namespace game
