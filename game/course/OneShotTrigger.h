// A trigger volume that the player meets once: it switches itself off at the first touch of the
// player's layer, so the character's other colliders, arriving a physics step later, find it gone.
// Pieces that the character reacts to only once (the goal line, the end-run hint) carry one.
#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"

namespace game {

class OneShotTrigger : public engine::Behaviour {
protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::Collider> _collider;
};

}  // namespace game
