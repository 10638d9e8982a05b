// "PlateFitSpark": a short burst of warm sparks from a plate that has just been stacked; the
// object removes itself once the last spark is gone.
#pragma once

#include "engine/scene/ObjectTemplate.h"

namespace game {

const engine::ObjectTemplate& PlateFitSparkTemplate();

}  // namespace game
