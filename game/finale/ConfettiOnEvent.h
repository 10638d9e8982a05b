// Confetti that bursts on one event of the bus: every child of the confetti root carries a
// particle effect, and all of them play when the event comes.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class ConfettiOnEvent : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    void OnTriggerEvent(GameEventType eventType) override;

protected:
    ConfettiOnEvent(GameEventType burstOn, engine::Ref<engine::Transform> confettiEffects)
        : _burstOn(burstOn), _confettiEffects(std::move(confettiEffects)) {}

    void Awake() override;
    void OnDestroy() override;

private:
    GameEventType _burstOn;
    engine::Ref<engine::Transform> _confettiEffects;
};

}  // namespace game
