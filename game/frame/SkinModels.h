// Skin models are kept as one child per rarity (Common, Rare, Epic) of a models transform, each with
// one model per catalogue index; exactly one model shows. The character and the barbell and its
// plates all switch their models this way.
#pragma once

#include <cstdint>

#include "engine/scene/Transform.h"
#include "game/frame/SkinRarity.h"

namespace game {

// Activates model [rarity][index] under `models` and deactivates every other one; a skin the models
// lack shows none and answers false.
bool ShowSkinModel(const engine::Transform& models, SkinRarity rarity, int32_t index);
// The same, but a skin the models lack shows the first common model instead, so that nothing goes
// invisible; answers false when it fell back.
bool ShowSkinModelOrFirst(const engine::Transform& models, SkinRarity rarity, int32_t index);

}  // namespace game
