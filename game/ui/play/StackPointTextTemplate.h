// "StackPointText": the "+N" label the HUD pops over each end of the barbell when plates are stacked. Its
// rect is anchored at the middle of its parent so that the HUD can place it by anchored position; the bold
// green label on it is no raycast target.
#pragma once

#include "engine/scene/ObjectTemplate.h"

namespace game {

const engine::ObjectTemplate& StackPointTextTemplate();

}  // namespace game
