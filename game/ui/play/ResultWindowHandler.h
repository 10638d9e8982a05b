// The window that closes a cleared level. The finale hands it the level's end-run coin multiplier
// when the end run or a bonus panel has fixed it; the window pays the level's coins with it.
#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"

namespace game {

class ResultWindowHandler : public engine::Behaviour {
public:
    void OnFinishedEndGame(int32_t coinMultiplier);

    // The multiplier of the level's end: 1 until the finale has handed one over.
    int32_t CoinMultiplierInEndGame() const { return _coinMultiplierInEndGame; }
    // The finale has handed its multiplier over in this level.
    bool IsEndGameFinished() const { return _isEndGameFinished; }

private:
    int32_t _coinMultiplierInEndGame = 1;
    bool _isEndGameFinished = false;
};

}  // namespace game
