// The flick hint's layout: a finger over a touch mark, in a canvas group that starts transparent
// and never stops a finger.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/kit/InterfaceKit.h"
#include "game/ui/play/MoveNavigationVerticalFlick.h"

namespace game {

// The hint object "FlickHint" under `parent` at `place`.
MoveNavigationVerticalFlick& AddVerticalFlickHint(engine::SceneObject& parent, const kit::Place& place);

}  // namespace game
