/*
 * Turns numbers into display texts; a new call replaces the old text, so 3 then 5 leaves "+5".
 */
#include "game/ui/play/PlayingWindowHandler.h"

namespace game {

void PlayingWindowHandler::ShowStackPointUI(int32_t point) {
    _stackPointText = "+" + std::to_string(point);
}

void PlayingWindowHandler::UpdateFightEndMultiplierText(int32_t newMultiplier) {
    _fightEndMultiplierText = "x" + std::to_string(newMultiplier);
}

}  // namespace game
