// "WeightPlate": one plate as the barbell stacks it. A WeightPlate with its skin models, a kinematic
// rigid body and a trigger box on the weight-plate layer, which obstacles look for; let go, the
// plate is a solid body that tumbles to the ground.
#pragma once

#include "engine/scene/ObjectTemplate.h"

namespace game {

const engine::ObjectTemplate& WeightPlateTemplate();

}  // namespace game
