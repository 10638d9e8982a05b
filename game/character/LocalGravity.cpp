#include "game/character/LocalGravity.h"

#include "engine/scene/SceneObject.h"

namespace game {

void LocalGravity::Awake() {
    _rb = GetComponent<engine::RigidBody>();
}

void LocalGravity::FixedUpdate() {
    if (UseGravity && _rb) {
        _rb->AddForce(engine::axis::Up * _gravity, engine::ForceMode::Acceleration);
    }
}

}  // namespace game
