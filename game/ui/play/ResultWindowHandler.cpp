/*
 * Stores the finale's multiplier and marks it delivered; a later call overwrites it.
 */
#include "game/ui/play/ResultWindowHandler.h"

namespace game {

void ResultWindowHandler::OnFinishedEndGame(int32_t coinMultiplier) {
    _coinMultiplierInEndGame = coinMultiplier;
    _isEndGameFinished = true;
}

}  // namespace game
