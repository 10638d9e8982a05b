// The interface shown while a level is played. The character reports to it the plates it has just
// stacked and, in the end run, the coin multiplier collected so far; it keeps the texts to show.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"

namespace game {

class PlayingWindowHandler : public engine::Behaviour {
public:
    // The floating notice of plates just stacked: "+<point>".
    void ShowStackPointUI(int32_t point);
    // The end run's multiplier display: "x<newMultiplier>".
    void UpdateFightEndMultiplierText(int32_t newMultiplier);

    // Empty until the first notice.
    const std::string& StackPointText() const { return _stackPointText; }
    // Empty until the end run's first bonus enemy.
    const std::string& FightEndMultiplierText() const { return _fightEndMultiplierText; }

private:
    std::string _stackPointText;
    std::string _fightEndMultiplierText;
};

}  // namespace game
