// A sphere-shaped collider; a non-uniform scale grows it by its largest axis.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Clonable<SphereCollider, Collider> {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius) : radius_(radius) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius);

    Shape ScaledShape(const Vec3& scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
