// "EnterDoorText": the banner the notice window pops after a choice door, carrying an
// EnterDoorText. Its rect sits in the upper middle of its parent's rect; the label is bold with a
// dark outline, green for a good door and red for a bad one.
#pragma once

#include "engine/scene/ObjectTemplate.h"

namespace game {

const engine::ObjectTemplate& EnterDoorTextTemplate();

}  // namespace game
