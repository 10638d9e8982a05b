/*
 * Holds a capsule's dimensions, marks the collider dirty when one is set, and derives the scaled
 * shape on request.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis axis) {
    axis_ = axis;
    ShapeChanged();
}

Collider::Shape CapsuleCollider::ScaledShape(const Vec3& scale) const {
    const Vec3 size = glm::abs(scale);
    const int axis = static_cast<int>(axis_);
    // The two axes across the capsule, wrapping around: for axis 1 they are 2 and 0.
    const float across = std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
    Shape shape;
    shape.kind = Shape::Kind::Capsule;
    shape.axis = axis;
    // Radius 0.5 and height 2 along y with scale (1, 3, 2) give a radius of 1 and 2 * 3 - 2 = 4
    // between the cap centres.
    shape.radius = std::abs(radius_) * across;
    // A capsule is never shorter than its two caps.
    shape.height = std::max(std::abs(height_) * size[axis] - 2.0f * shape.radius, 0.0f);
    return shape;
}

}  // namespace engine
