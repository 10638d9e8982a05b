/*
 * Polls for the starting press and raises LevelStart; it keeps no flag of its own, so
 * LevelManager's state is what prevents a second start.
 */
#include "game/ui/menus/HomeWindowHandler.h"

#include "game/device/InputManager.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/LevelManager.h"

namespace game {

void HomeWindowHandler::Update() {
    const InputManager* input = InputManager::Instance();
    // Without an InputManager the null test skips the press.
    if (!LevelManager::LevelStarted() && LevelManager::PlayerSpawned() && input && input->PressedExceptGui()) {
        OnClickStartButton();
    }
}

void HomeWindowHandler::OnClickStartButton() {
    InGameEvents::Trigger(GameEventType::LevelStart);
}

}  // namespace game
