// The confetti of the goal: it bursts when the character reaches the goal line.
#pragma once

#include "game/finale/ConfettiOnEvent.h"
#include "game/frame/GameEventType.h"

namespace game {

class GoalArea : public ConfettiOnEvent {
public:
    explicit GoalArea(engine::Ref<engine::Transform> confettiEffects)
        : ConfettiOnEvent(GameEventType::PlayerReachGoal, std::move(confettiEffects)) {}
};

}  // namespace game
