// Ownership of skins: a skin is owned when its index stands in the save data's unlock list of its
// type and rarity. Each list holds an index at most once, since the shop compares a list's length
// with its catalogue's.
#pragma once

#include <cstdint>
#include <vector>

#include "game/frame/SaveData.h"
#include "game/frame/SkinRarity.h"
#include "game/frame/SkinType.h"

namespace game {

// The unlock list of a type and rarity. A rarity outside the enumeration reads as the common list,
// a type outside it as the character's.
std::vector<int32_t>& UnlockedSkins(SaveData& data, SkinType type, SkinRarity rarity);
const std::vector<int32_t>& UnlockedSkins(const SaveData& data, SkinType type, SkinRarity rarity);

bool OwnsSkin(const SaveData& data, SkinType type, SkinRarity rarity, int32_t index);
// Adds the skin to its list; false, with the list unchanged, when it is owned already.
bool UnlockSkin(SaveData& data, SkinType type, SkinRarity rarity, int32_t index);
// Makes the gift bar's skin the barbell skin worn; false, with nothing changed, while the player
// does not own it yet (a window may be up before the bar is full).
bool WearGiftSkin(SaveData& data);

}  // namespace game
