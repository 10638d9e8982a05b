#include "game/frame/LevelManager.h"

#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"

namespace game {

void LevelManager::Awake() {
    InGameEvents::Subscribe(this);
}

void LevelManager::OnDestroy() {
    InGameEvents::Dispose(this);
    _playerSpawned = false;
    _levelStarted = false;
}

void LevelManager::OnTriggerEvent(GameEventType eventType) {
    switch (eventType) {
        case GameEventType::PlayerSpawned:
            _playerSpawned = true;
            break;
        case GameEventType::LevelStart:
            _levelStarted = true;
            break;
        default:
            break;
    }
}

}  // namespace game
