// What a skin dresses: the character, or the barbell (its bar and its plates together).
#pragma once

#include <cstdint>

namespace game {

enum class SkinType : int32_t { Char = 0, Barbell = 1 };

}  // namespace game
