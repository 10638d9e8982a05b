// The character tuning in force, read afresh at every use so that the ad-creative switch and
// edited values take effect at once.
#pragma once

#include "game/frame/CharacterSetting.h"

namespace game {

// GameSetting's current CharacterSetting; null while the settings registry or the asset is missing
// (no level is played then, but the character's behaviours stay safe).
const CharacterSetting* CharacterTuning();

}  // namespace game
