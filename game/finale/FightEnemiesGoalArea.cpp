/*
 * Listens on the event bus from Awake until OnDestroy and plays the confetti's child effects at
 * the centre-of-stand event; with no confetti transform the event is ignored.
 */
#include "game/finale/FightEnemiesGoalArea.h"

#include "game/finale/ChildEffects.h"
#include "game/frame/InGameEvents.h"

namespace game {

void FightEnemiesGoalArea::Awake() {
    InGameEvents::Subscribe(this);
}

void FightEnemiesGoalArea::OnDestroy() {
    InGameEvents::Dispose(this);
}

void FightEnemiesGoalArea::OnTriggerEvent(GameEventType eventType) {
    if (eventType == GameEventType::FightEnemiesGameReachCenterOfStand && _confettiEffects) {
        PlayChildEffects(*_confettiEffects);
    }
}

}  // namespace game
