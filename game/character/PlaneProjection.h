// Projection of a direction onto a surface, as the movement modes use it to run along slopes and
// rails.
#pragma once

#include "engine/core/Math.h"

namespace game {

// The vector with its part along the normal taken away: v - n (v . n) / (n . n). A normal too short
// to define a plane (a probe that found nothing reports zero) leaves the vector as it is.
engine::Vec3 ProjectOnPlane(const engine::Vec3& vector, const engine::Vec3& normal);

}  // namespace game
