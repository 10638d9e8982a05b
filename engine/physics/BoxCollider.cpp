/*
 * Holds a box's size, reports changes of it to the physics state and derives the scaled half
 * extents.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetSize(const Vec3& size) {
    size_ = size;
    ShapeChanged();
}

Collider::Shape BoxCollider::ScaledShape(const Vec3& scale) const {
    Shape shape;
    shape.kind = Shape::Kind::Box;
    // The absolute value keeps a mirroring (negative) scale from producing negative extents.
    shape.halfExtents = glm::abs(size_ * scale) * 0.5f;
    return shape;
}

}  // namespace engine
