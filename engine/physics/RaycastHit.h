// What a physics query reports about one hit, and whether queries see trigger volumes.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;

enum class QueryTriggers { Collide, Ignore };

struct RaycastHit {
    // Where the cast touched the collider's surface, in world space.
    Vec3 point{0.0f};
    // The surface normal at that point, pointing back towards the cast.
    Vec3 normal{0.0f};
    // How far the ray or the swept shape travelled before the touch.
    float distance = 0.0f;
    Ref<Collider> collider;
};

}  // namespace engine
