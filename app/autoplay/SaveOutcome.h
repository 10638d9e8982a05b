// How the bot's result lines tell whether the player's records reached the disk: "ok", or
// "failed" while the last save of a record failed and the disk holds older progress than the run.
#pragma once

#include "game/frame/SaveDataManager.h"

namespace app {

inline const char* SaveOutcome() {
    const game::SaveDataManager* saves = game::SaveDataManager::Instance();
    return saves && !saves->SaveFailure().empty() ? "failed" : "ok";
}

}  // namespace app
