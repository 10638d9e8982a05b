// The power gauge panel of the playing window: a vertical scale from weak to strong with a needle,
// tagged "PowerGauge" and carrying the PowerGauge behaviour, which keeps it transparent.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/kit/InterfaceKit.h"
#include "game/ui/play/PowerGauge.h"

namespace game {

PowerGauge& AddPowerGauge(engine::SceneObject& parent, const kit::Place& place);

}  // namespace game
