// "Barbell": the barbell the character carries in its right hand. The root carries the Barbell,
// a kinematic rigid body and the grip's collider on the barbell layer, tagged "Barbell"; below it
// the bar models of every skin under a BarbellBarSkinSwitcher ("Bar", each with its trail), and
// the plate containers "LeftPlates" and "RightPlates" at either end of the grip. The bar lies
// along the root's X axis, left at -X.
#pragma once

#include "engine/scene/ObjectTemplate.h"

namespace game {

const engine::ObjectTemplate& BarbellTemplate();

}  // namespace game
