// The random draws that send a blown-away enemy flying: where around its landing point it comes
// down, and how it tumbles on the way there.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace game {

// A point on the surface of the unit ball, no direction favoured.
engine::Vec3 OnUnitSphere(engine::Random& random);
// A point anywhere inside the unit ball, evenly spread through it.
engine::Vec3 InsideUnitSphere(engine::Random& random);
// A turn of half a turn to a whole turn about an axis that leans into the positive octant, as
// Euler degrees.
engine::Vec3 TumbleDegrees(engine::Random& random);

}  // namespace game
