// The confetti of the audience stand: it bursts when the character has walked to the centre of the
// stand.
#pragma once

#include "game/finale/ConfettiOnEvent.h"
#include "game/frame/GameEventType.h"

namespace game {

class FightEnemiesGoalArea : public ConfettiOnEvent {
public:
    explicit FightEnemiesGoalArea(engine::Ref<engine::Transform> confettiEffects)
        : ConfettiOnEvent(GameEventType::FightEnemiesGameReachCenterOfStand, std::move(confettiEffects)) {}
};

}  // namespace game
