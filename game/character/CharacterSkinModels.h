// The looks of the character skins: for each skin a humanoid body of low-poly primitives
// ("CharacterSkin_<Rarity>_<n>", named as the skin catalogue's modelTemplate) whose limbs, trunk and
// head swell with the muscle blend shape and whose whole body grows under a CharacterMuscleModifier.
// Each is a humanoid figure (HumanoidFigure.h) with a RagdollActivator, posed by the animator that the
// character puts on `charModels`, and holds the barbell overhead in its right hand. The common skins
// wear plain sports clothes; the rare and epic ones add a head band whose tails grow with the
// muscles, and the epic one is a bronze statue.
#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

namespace game {

// True when a look of that name exists.
bool HasCharacterSkinModel(std::string_view name);

// Fills `charModels` with one child per rarity in SkinRarity order, each holding one model per
// character skin of the catalogue ("SkinSetting") in catalogue order; the first common model is
// active, every other one inactive until the character picks its skin. Without a loaded catalogue
// the game's own skins are used in their usual order. A catalogue entry naming no known look wears
// the first common look, so that every skin keeps a body and a bar, and logs an error naming the
// file and the field.
void BuildCharacterSkinModels(engine::SceneObject& charModels);
// The same layout of looks as still figures, every one inactive: no bones, no muscles and no barbell,
// for a stage that only shows what a skin looks like.
void BuildCharacterSkinFigures(engine::SceneObject& charModels);

}  // namespace game
