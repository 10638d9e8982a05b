/*
 * Asks the fade manager for the main scene at start, or does nothing without one.
 */
#include "game/scenes/LoadingWindowHandler.h"

#include "game/frame/FadeManager.h"
#include "game/frame/SceneName.h"

namespace game {

void LoadingWindowHandler::Start() {
    if (FadeManager* fade = FadeManager::Instance()) {
        fade->LoadScene(SceneName::MAIN);
    }
}

}  // namespace game
