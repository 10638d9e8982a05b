// How strong a destructible wall looks in the editor's eyes. It is stored with the wall only: every
// wall shows its normal model, whatever its type.
#pragma once

#include <cstdint>

namespace game {

enum class WallType : int32_t {
    Weak = 0,
    Normal = 1,
    Solid = 2,
};

}  // namespace game
