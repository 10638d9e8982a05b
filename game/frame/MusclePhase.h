// The three stages of the character's muscle growth, by muscle value.
#pragma once

#include <cstdint>

namespace game {

enum class MusclePhase : int32_t { Phase1 = 0, Phase2 = 1, Phase3 = 2 };

}  // namespace game
