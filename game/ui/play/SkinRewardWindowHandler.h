// The window that hands over the barbell skin the gift bar has just won: the skin turning on the
// preview stage behind a radiating glow, confetti, and the choice to wear it now or keep the
// current one. Either answer ends the level: an interstitial first when ShouldShowFSAd says so,
// then the reload of "Main".
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "game/ui/menus/IGameWindow.h"
#include "game/ui/menus/SkinDisplay.h"
#include "game/ui/play/ConfettiRain.h"

namespace game {

class SkinRewardWindowHandler : public engine::Behaviour, public IGameWindow {
public:
    // Every part is optional: a bare window skips what a part would show.
    struct Fields {
        engine::Ref<engine::RawImage> skinDisplayRawImage;
        std::vector<engine::Ref<ConfettiRain>> confettiEffects;
        engine::Ref<engine::Button> useButton;
        engine::Ref<engine::Button> notUseButton;
    };

    // Whether the next level is preceded by an interstitial. Set by the result window just before
    // it opens this window; true again whenever a reward window goes, so that a later level asks
    // for its advert unless told otherwise.
    static inline bool ShouldShowFSAd = true;

    SkinRewardWindowHandler() = default;
    explicit SkinRewardWindowHandler(Fields fields) : _fields(std::move(fields)) {}

    void WindowWillAppear() override;
    void WindowDidAppear() override;
    void WindowWillDisappear() override {}
    void WindowDidDisappear() override;

    // Wears the won skin from the next level on (the reload dresses everything from the save).
    void OnClickUseButton();
    void OnClickNotUseButton();
    // The interstitial when ShouldShowFSAd asks for one, then the next level.
    void ShowInterstitial();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Fields _fields;
    engine::Ref<SkinDisplay> _skinDisplay;
    // The first answer ends the level; a second press must not ask for a second advert or reload.
    bool _isAnswered = false;
};

}  // namespace game
