// A box-shaped collider, `Size` wide along its object's local axes.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Clonable<BoxCollider, Collider> {
public:
    BoxCollider() = default;
    explicit BoxCollider(const Vec3& size) : size_(size) {}

    const Vec3& Size() const { return size_; }
    void SetSize(const Vec3& size);

    Shape ScaledShape(const Vec3& scale) const override;

private:
    Vec3 size_{1.0f};
};

}  // namespace engine
