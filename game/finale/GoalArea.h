// The confetti of the goal: every child of the confetti root carries a particle effect, and all of
// them burst when the character reaches the goal line.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class GoalArea : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    explicit GoalArea(engine::Ref<engine::Transform> confettiEffects)
        : _confettiEffects(std::move(confettiEffects)) {}

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Transform> _confettiEffects;
};

}  // namespace game
