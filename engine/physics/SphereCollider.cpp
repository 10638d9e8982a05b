/*
 * Scales the sphere by its largest absolute axis, so that mirroring does not matter: radius 0.5
 * under scale (1, -3, 2) gives 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

Collider::Shape SphereCollider::ScaledShape(const Vec3& scale) const {
    const Vec3 size = glm::abs(scale);
    Shape shape;
    shape.kind = Shape::Kind::Sphere;
    shape.radius = std::abs(radius_) * std::max({size.x, size.y, size.z});
    return shape;
}

}  // namespace engine
