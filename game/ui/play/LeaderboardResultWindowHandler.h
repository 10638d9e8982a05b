// The leaderboard window, opened over the home window. After a clear in this run it shows the rows
// around the player's rank before that clear and plays the rise to the rank after it, with
// confetti while the window is up; otherwise (no clear yet, or after a restart) it shows the
// current rank in the middle of the list. The close button goes back to the home window.
//
// The level's coins and the video offer stay with the live result window, which already paid them
// at the clear: this window shows the standing only.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "game/ui/menus/IGameWindow.h"
#include "game/ui/menus/Leaderboard.h"
#include "game/ui/play/ConfettiRain.h"

namespace game {

class LeaderboardResultWindowHandler : public engine::Behaviour, public IGameWindow {
public:
    static constexpr float ConfettiInterval = 4.0f;

    struct Fields {
        engine::Ref<Leaderboard> leaderBoard;
        std::vector<engine::Ref<ConfettiRain>> confettiEffects;
        engine::Ref<engine::Button> closeButton;
    };

    explicit LeaderboardResultWindowHandler(Fields fields) : _fields(std::move(fields)) {}

    void WindowWillAppear() override;
    void WindowDidAppear() override;
    void WindowWillDisappear() override {}
    void WindowDidDisappear() override;

    void OnClickCloseButton();

    // The window shows a rise this time (not just the standing).
    bool ShowsRise() const { return _showsRise; }

protected:
    void Awake() override;

private:
    engine::Routine ConfettiLoop();

    Fields _fields;
    bool _showsRise = false;
};

}  // namespace game
