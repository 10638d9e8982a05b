#include "game/ui/play/SaveFailureBanner.h"

#include "game/frame/SaveDataManager.h"

namespace game {

void SaveFailureBanner::OnApplicationPause(bool paused) {
    if (!paused) {
        Refresh();
    }
}

void SaveFailureBanner::Refresh() {
    const SaveDataManager* saves = SaveDataManager::Instance();
    if (_panel) {
        _panel->SetActive(saves && !saves->SaveFailure().empty());
    }
}

}  // namespace game
