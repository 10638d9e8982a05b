// Gravity of an object's own: a steady acceleration along world up on its rigid body, whatever its
// mass, for objects that should fall faster or slower than the world's gravity makes them.
#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Behaviour.h"

namespace game {

class LocalGravity : public engine::Behaviour {
public:
    // Acceleration along world up; negative pulls down.
    explicit LocalGravity(float gravity) : _gravity(gravity) {}

    bool UseGravity = true;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    float _gravity;
    engine::Ref<engine::RigidBody> _rb;
};

}  // namespace game
