// The coin-priced upgrades of the home screen. The numbers are fixed; content files name them.
#pragma once

#include <cstdint>

#include "engine/platform/ContentReader.h"

namespace game {

enum class UpgradeType : int32_t { DefaultWeight = 0, HorizontalMoveSpeed = 1 };

inline constexpr engine::EnumName<UpgradeType> UPGRADE_TYPE_NAMES[] = {
    {"DefaultWeight", UpgradeType::DefaultWeight},
    {"HorizontalMoveSpeed", UpgradeType::HorizontalMoveSpeed},
};

}  // namespace game
