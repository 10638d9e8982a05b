// Which of the two doors of a choice pair a door is for one run: the one that adds plates or the one
// that takes them.
#pragma once

#include <cstdint>

namespace game {

enum class BinaryDoorType : int32_t { Good = 0, Bad = 1 };

}  // namespace game
