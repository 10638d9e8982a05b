// "PlayerSpawnPoint": the empty object, tagged "PlayerSpawnPoint", whose PlayerSpawnPoint creates
// the character ("Character", or "CharacterFB" in the ad-creative mode) where it stands, facing its
// forward axis, once the level is in place. The main scene holds one at the world origin facing +Z.
#pragma once

#include "engine/scene/ObjectTemplate.h"
#include "game/frame/LevelPiece.h"

namespace game {

const engine::ObjectTemplate& PlayerSpawnPointTemplate();

// The spawn point as a level piece, for scenes that bring their own.
LevelPiece PlayerSpawnPointPiece();

}  // namespace game
