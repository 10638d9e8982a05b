#include "game/ui/play/LeaderboardResultWindowHandler.h"

#include "engine/routine/Waits.h"
#include "engine/services/Services.h"
#include "game/frame/GameManager.h"
#include "game/frame/LeaderboardStanding.h"
#include "game/frame/SaveDataManager.h"
#include "game/ui/menus/FindWindowManager.h"

namespace game {

void LeaderboardResultWindowHandler::Awake() {
    if (engine::Button* close = _fields.closeButton.Get()) {
        close->AddClickListener([this] { OnClickCloseButton(); });
    }
}

void LeaderboardResultWindowHandler::WindowWillAppear() {
    // The cross-promotion stands over every window; it would cover the list.
    if (engine::Services* services = engine::Services::Current()) {
        services->CrossPromotion().Hide();
    }
    const SaveDataManager* saves = SaveDataManager::Instance();
    Leaderboard* board = _fields.leaderBoard.Get();
    if (!saves || !board) {
        return;
    }
    const SaveData& data = saves->Data();
    const std::optional<LeaderboardRise> rise = LeaderboardStanding::LastRise(data);
    _showsRise = rise && rise->afterRank < rise->beforeRank;
    board->ShowRise(
        rise.value_or(LeaderboardRise{.beforeRank = data.CurrentRank, .afterRank = data.CurrentRank}),
        data.TotalScore);
}

void LeaderboardResultWindowHandler::WindowDidAppear() {
    if (!_showsRise) {
        return;
    }
    StartRoutine(ConfettiLoop());
    if (Leaderboard* board = _fields.leaderBoard.Get()) {
        board->Animate({});
    }
}

void LeaderboardResultWindowHandler::WindowDidDisappear() {
    StopAllRoutines();
}

engine::Routine LeaderboardResultWindowHandler::ConfettiLoop() {
    while (true) {
        for (const auto& confetti : _fields.confettiEffects) {
            if (confetti) {
                confetti->Play();
            }
        }
        co_await engine::WaitForSeconds{ConfettiInterval};
    }
}

void LeaderboardResultWindowHandler::OnClickCloseButton() {
    StopAllRoutines();
    if (WindowManager* manager = FindWindowManager(GetSceneObject())) {
        manager->SetWindowVisible(WindowType::Leaderboard, false, 0.0f, 0.0f);
        manager->SetWindowVisible(WindowType::Home, true, 0.0f, 0.0f);
    }
    // The home window shows the cross-promotion as the shop's close does.
    engine::Services* services = engine::Services::Current();
    if (!GameManager::IsRuntimeDebugEnabled() && services && !services->IsChineseMarketBuild()) {
        services->CrossPromotion().Show();
    }
}

}  // namespace game
