// "PlateFitEffect": the white ring that flashes around a plate as it snaps onto the bar, carrying
// a PlateFitEffect. The ring stands on Y; the barbell turns it to face along the bar.
#pragma once

#include "engine/scene/ObjectTemplate.h"

namespace game {

const engine::ObjectTemplate& PlateFitEffectTemplate();

}  // namespace game
