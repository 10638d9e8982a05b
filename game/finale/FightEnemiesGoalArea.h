// The confetti of the audience stand: every child of the confetti root carries a particle effect,
// and all of them burst when the character has walked to the centre of the stand.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class FightEnemiesGoalArea : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    explicit FightEnemiesGoalArea(engine::Ref<engine::Transform> confettiEffects)
        : _confettiEffects(std::move(confettiEffects)) {}

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Transform> _confettiEffects;
};

}  // namespace game
