// The rarities of skins. The numbers are fixed: saves store them, and a skinnable model holds one
// child per rarity in this order.
#pragma once

#include <cstdint>

namespace game {

enum class SkinRarity : int32_t { Common = 0, Rare = 1, Epic = 2 };

}  // namespace game
