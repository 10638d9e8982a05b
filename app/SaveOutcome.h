// Whether the player's records reached the disk, as a run reports it at its end: in the bot's
// result lines ("ok", or "failed" while the last save of a record failed and the disk holds older
// progress than the run) and in the process's exit status.
#pragma once

#include "engine/core/Log.h"
#include "game/frame/SaveDataManager.h"

namespace app {

inline const char* SaveOutcome() {
    const game::SaveDataManager* saves = game::SaveDataManager::Instance();
    return saves && !saves->SaveFailure().empty() ? "failed" : "ok";
}

// After the run's last save: 1, with the failure in the log, when the records did not reach the
// disk; else 0.
inline int SavedExitStatus() {
    const game::SaveDataManager* saves = game::SaveDataManager::Instance();
    if (saves && !saves->SaveFailure().empty()) {
        engine::Log::Error("ironstack: the progress could not be saved: {}", saves->SaveFailure());
        return 1;
    }
    return 0;
}

}  // namespace app
