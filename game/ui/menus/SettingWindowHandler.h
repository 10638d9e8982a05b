// The settings pop-up over the home window: the vibration and sound switches, kept in the save
// data and written to the save store at once; the privacy button, there only where consent rules
// apply to the player; and a hidden gesture for the developers. Tapping each of two invisible
// command areas exactly DebugAccessCount times, in any order, and then closing the window
// switches run-time debugging on for the rest of the program's run. A release build counts no
// taps, so its players cannot reach the debug menu's free coins and skins.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/menus/IGameWindow.h"

namespace game {

class SettingWindowHandler : public engine::Behaviour, public IGameWindow {
public:
    // Taps wanted on each command area: more than a stray double tap, few enough to remember.
    static constexpr int32_t DebugAccessCount = 5;
    static constexpr float PopupSeconds = 0.35f;
    static constexpr float HideSeconds = 0.3f;

    // Every part is optional: a window without a part skips what that part would do.
    struct Fields {
        // Scaled in from nothing when the window appears, and back to nothing once it is gone.
        engine::Ref<engine::RectTransform> popupBase;
        // Each switch is a picture that is also its own button.
        engine::Ref<engine::Image> vibrationEnabledSwitch;
        engine::Ref<engine::Image> soundEnabledSwitch;
        std::string switchSpriteOn;
        std::string switchSpriteOff;
        engine::Ref<engine::Button> vibrationButton;
        engine::Ref<engine::Button> soundButton;
        engine::Ref<engine::Button> privacyButton;
        engine::Ref<engine::Button> debugCommandLeft;
        engine::Ref<engine::Button> debugCommandRight;
        engine::Ref<engine::Button> closeButton;
    };

    explicit SettingWindowHandler(Fields fields);

    void OnClickVibrationButton();
    void OnClickSoundButton();
    // Opens the consent settings of the publisher services, where the player can change the answer.
    void OnClickGDPRButton();
    void OnClickDebugCommandLeft();
    void OnClickDebugCommandRight();
    // Fades the window out, then brings the cross-promotion tile back to the home window.
    void OnClickCloseButton();

    void WindowWillAppear() override;
    void WindowDidAppear() override {}
    void WindowWillDisappear() override;
    void WindowDidDisappear() override;

protected:
    void Awake() override;

private:
    void RefreshSwitches();
    void SetPopupScale(float scale);
    // Writes the flipped switch to the save store, so that it holds even if the game is killed.
    static void StoreSwitches();

    Fields _fields;
    int32_t _leftCommandCount = 0;
    int32_t _rightCommandCount = 0;
};

}  // namespace game
