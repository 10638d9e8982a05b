// Steering in the air: while the character falls, the finger still moves it sideways, with no
// track edge to stop it. The fall itself is left to gravity.
#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/RigidBody.h"
#include "game/character/CharacterMover.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class CharacterMoveFalling : public CharacterMover, public IEventSubscribable<GameEventType> {
public:
    CharacterMoveFalling() : CharacterMover(MovementMode::Falling) {}

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    engine::Ref<engine::RigidBody> _rb;
    bool _isDead = false;
};

}  // namespace game
