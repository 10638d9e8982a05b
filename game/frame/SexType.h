// The sex of a generated rival player. The numbers are fixed; content files name them.
#pragma once

#include <cstdint>

#include "engine/platform/ContentReader.h"

namespace game {

enum class SexType : int32_t { Man = 0, Woman = 1 };

inline constexpr engine::EnumName<SexType> SEX_TYPE_NAMES[] = {
    {"Man", SexType::Man},
    {"Woman", SexType::Woman},
};

}  // namespace game
