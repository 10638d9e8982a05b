/*
 * Looks up the character core through the parents once, on waking, for Character() to return.
 */
#include "game/character/PlayerAnimationEventHandler.h"

#include "engine/scene/SceneObject.h"
#include "game/character/CharacterCore.h"

namespace game {

void PlayerAnimationEventHandler::Awake() {
    _character = GetSceneObject().GetComponentInParent<CharacterCore>();
}

}  // namespace game
