#include "game/ui/play/ReviveWindowHandler.h"

#include "game/frame/GameManager.h"

namespace game {

void ReviveWindowHandler::OnClickRetryButton() {
    GameManager::ReloadMainScene();
}

}  // namespace game
