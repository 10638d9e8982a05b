/*
 * Listens on the event bus from Awake to OnDestroy and plays the confetti each time the chosen
 * event comes.
 */
#include "game/finale/ConfettiOnEvent.h"

#include "game/finale/ChildEffects.h"
#include "game/frame/InGameEvents.h"

namespace game {

void ConfettiOnEvent::Awake() {
    InGameEvents::Subscribe(this);
}

void ConfettiOnEvent::OnDestroy() {
    InGameEvents::Dispose(this);
}

void ConfettiOnEvent::OnTriggerEvent(GameEventType eventType) {
    if (eventType == _burstOn && _confettiEffects) {
        PlayChildEffects(*_confettiEffects);
    }
}

}  // namespace game
