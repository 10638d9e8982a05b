// The kinds of level end that a goal line can start. Every level ends with the fight end run.
#pragma once

#include <cstdint>

namespace game {

enum class EndGameType : int32_t {
    FightEnemies = 0,
};

}  // namespace game
