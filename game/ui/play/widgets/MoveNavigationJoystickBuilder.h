// The thumb-pad layout of the steering hint: a pad with a knob that the finger pushes to either
// side and back, with the instruction over it.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/kit/InterfaceKit.h"
#include "game/ui/play/widgets/MoveNavigationJoystick.h"

namespace game {

// The hint object "JoystickHint" under `parent` at `place`; the pad fills the place's height.
MoveNavigationJoystick& AddJoystickHint(engine::SceneObject& parent, const kit::Place& place);

}  // namespace game
