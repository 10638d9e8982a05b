// "Character": the player character that the spawn point creates. The root, tagged "Player" on the
// player layer, carries the CharacterCore with its movement modes, a dynamic rigid body, the solid
// capsule it stands on and the trigger volume that meets course objects. Below it sit the ground
// probe at the feet, the rail probe at the bar ("RailDetection", with a volume along the bar that is
// on only while gliding), the magnet's attraction volume ("MagneticArea", a body of its own so that
// its contacts reach only the pickups) and "CharModels", the skin models with their barbells, on a
// body of their own that only turns about the running direction: the lean on a balance beam. The
// root's origin is at the feet.
//
// The character carries the finale's movers and its CharacterFinale, so it is put together here,
// above the character's own folder.
//
// "CharacterFB", for the ad-creative mode, is built the same way: that mode tunes the character
// through its own settings asset, not through another body.
#pragma once

#include "engine/scene/ObjectTemplate.h"
#include "game/frame/LevelPiece.h"

namespace game {

const engine::ObjectTemplate& CharacterTemplate();
const engine::ObjectTemplate& AdCreativeCharacterTemplate();

// The character as a level piece, for levels and debug scenes that place one themselves.
LevelPiece CharacterPiece();

}  // namespace game
