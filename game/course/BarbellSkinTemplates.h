// The models of the barbell skins: for each skin a bar model ("BarbellSkin_<Rarity>_<n>", the bar
// with its collars and the trail shown while the barbell flies) and a plate model
// ("PlateSkin_<Rarity>_<n>"), named as the skin catalogue's modelTemplate and plateModelTemplate.
// Low-poly primitives in flat colours: steel bars with coloured plates for the common skins, gold
// bars for the rare ones, bright bars with toothed plates for the epic ones.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/SkinRarity.h"

namespace game {

enum class BarbellSkinPart { Bar, Plate };

// Null when no model has that name.
const engine::ObjectTemplate* FindBarbellSkinTemplate(std::string_view name);

// Fills `root` with the skin switchers' layout: one child per rarity in SkinRarity order, each
// with one model per skin of the catalogue ("SkinSetting") in catalogue order, all inactive until
// a switcher picks one. Without a loaded catalogue the game's own skins are used in their usual
// order. A catalogue entry naming no known model gets an empty slot, so that the indexes still
// match, and an error naming the file and the field.
void BuildBarbellSkinModels(engine::SceneObject& root, BarbellSkinPart part);
// Fills `root` with the one model of skin [rarity][index], shown, under its rarity's group (named as
// above), for a holder that carries only the model it wears. False, leaving `root` as it was, when
// the catalogue has no such skin.
bool BuildBarbellSkinModel(engine::SceneObject& root, BarbellSkinPart part, SkinRarity rarity, int32_t index);

}  // namespace game
