// The gift bar on a window of its own: it counts the bar up by the cleared level's step and, when
// the bar is full, presents the won barbell skin on the preview stage with confetti and the choice
// to wear it at once. No window type opens it; the live game shows the bar in the result window.
//
// It moves the bar only for a level cleared while it is in the scene, once, by the same rule as
// the result window (LevelProgress); shown before a clear it presents the bar as it stands. Its
// answers end the level when it was cleared, else they close the window.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/TextLabel.h"
#include "game/frame/IEventSubscribable.h"
#include "game/frame/LevelProgress.h"
#include "game/ui/menus/IGameWindow.h"
#include "game/ui/menus/SkinDisplay.h"
#include "game/ui/play/ConfettiRain.h"

namespace game {

class SkinProgressWindowHandler : public engine::Behaviour,
                                  public IGameWindow,
                                  public IEventSubscribable<GameEventType> {
public:
    // Every part is optional: a bare window skips what a part would show.
    struct Fields {
        // The bar; the text stays when a won skin takes the bar's place.
        engine::Ref<engine::SceneObject> progressRoot;
        engine::Ref<engine::TextLabel> progressText;
        engine::Ref<engine::Image> progressImage;
        engine::Ref<engine::Image> radialImage;
        engine::Ref<engine::RawImage> skinDisplayRawImage;
        std::vector<engine::Ref<ConfettiRain>> confettiEffects;
        // The answers to a won skin, and the way on without one.
        engine::Ref<engine::SceneObject> rewardUIGroup;
        engine::Ref<engine::SceneObject> nonRewardUIGroup;
        engine::Ref<engine::Button> useButton;
        engine::Ref<engine::Button> notUseButton;
        engine::Ref<engine::Button> continueButton;
    };

    static constexpr float ProgressDelay = 0.5f;
    static constexpr float ProgressSeconds = 1.0f;
    static constexpr float GlowTurnSeconds = 3.0f;
    static constexpr float HideSeconds = 0.3f;

    SkinProgressWindowHandler() = default;
    explicit SkinProgressWindowHandler(Fields fields) : _fields(std::move(fields)) {}

    void WindowWillAppear() override;
    void WindowDidAppear() override;
    void WindowWillDisappear() override {}
    void WindowDidDisappear() override {}

    void OnClickContinueButton();
    // Wears the won skin at once: the character, its bar and plates and the preview re-dress.
    void OnClickUseButton();
    void OnClickNotUseButton();
    // Fades the window out, back to what lies under it.
    void HideWindow();

    void OnTriggerEvent(GameEventType eventType) override;

    // Where the bar stands before the level and where the level takes it.
    int32_t FromSkinProgressValue() const { return _progress.FromSkinProgressValue(); }
    int32_t ToSkinProgressValue() const { return _progress.ToSkinProgressValue(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetProgress(int32_t percent);
    void PresentReward();
    // The answer given: the next level after a clear, else back to the window underneath.
    void MoveOn();
    void Close();

    Fields _fields;
    LevelProgress _progress;
    engine::Ref<SkinDisplay> _skinDisplay;
    engine::Tween _glowTurn;
    bool _isLevelCleared = false;
    // The bar moves for this window's showing (a level was cleared and a gift is pending).
    bool _isCounting = false;
    bool _isAnswered = false;
};

}  // namespace game
