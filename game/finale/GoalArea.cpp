/*
 * Plays the confetti's child effects when the bus reports PlayerReachGoal, listening from Awake
 * until OnDestroy; a null confetti transform plays nothing.
 */
#include "game/finale/GoalArea.h"

#include "game/finale/ChildEffects.h"
#include "game/frame/InGameEvents.h"

namespace game {

void GoalArea::Awake() {
    InGameEvents::Subscribe(this);
}

void GoalArea::OnDestroy() {
    InGameEvents::Dispose(this);
}

void GoalArea::OnTriggerEvent(GameEventType eventType) {
    if (eventType == GameEventType::PlayerReachGoal && _confettiEffects) {
        PlayChildEffects(*_confettiEffects);
    }
}

}  // namespace game
