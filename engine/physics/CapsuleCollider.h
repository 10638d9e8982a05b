// A capsule-shaped collider: `Height` from end to end (caps included) along one local axis, with
// round ends of `Radius`. The height scales with that axis, the radius with the larger of the other two.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Clonable<CapsuleCollider, Collider> {
public:
    enum class Axis { X, Y, Z };

    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, Axis axis = Axis::Y)
        : radius_(radius), height_(height), axis_(axis) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    Axis Direction() const { return axis_; }
    void SetDirection(Axis axis);

    Shape ScaledShape(const Vec3& scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis axis_ = Axis::Y;
};

}  // namespace engine
