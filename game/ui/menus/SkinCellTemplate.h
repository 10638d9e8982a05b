// "SkinCell": one cell of the skin shop's grid, sized by the grid it is put in. A gold frame
// behind a dark rounded button that carries the skin's picture; the button is the only part that
// takes a finger.
#pragma once

#include "engine/scene/ObjectTemplate.h"

namespace game {

const engine::ObjectTemplate& SkinCellTemplate();

}  // namespace game
