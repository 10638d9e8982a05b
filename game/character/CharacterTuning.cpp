/*
 * Looks the registry up on each call, and passes a missing registry on as null.
 */
#include "game/character/CharacterTuning.h"

#include "game/frame/GameSetting.h"

namespace game {

const CharacterSetting* CharacterTuning() {
    const GameSetting* settings = GameSetting::Instance();
    return settings ? settings->Character() : nullptr;
}

}  // namespace game
