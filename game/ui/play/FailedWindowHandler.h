// The window after a death: a revive by rewarded video, once per level, or a retry of the level
// from its start. Every third death or so it also shows an interstitial when it opens.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/frame/IEventSubscribable.h"
#include "game/ui/menus/IGameWindow.h"
#include "game/ui/play/widgets/RoundedButton.h"

namespace game {

class FailedWindowHandler : public engine::Behaviour,
                            public IGameWindow,
                            public IEventSubscribable<GameEventType>,
                            public IEventSubscribable<AdsEventType> {
public:
    // Every part is optional: a bare window skips what a part would do.
    struct Fields {
        engine::Ref<engine::RectTransform> titleText;
        engine::Ref<RoundedButton> reviveButton;
        engine::Ref<engine::SceneObject> debugReviveButton;
        // Shows "Level N" of the level that was lost.
        engine::Ref<engine::TextLabel> levelText;
    };

    // Where the title waits above its place until the window opens.
    static constexpr float TitleStartY = 300.0f;
    static constexpr float TitleDropSeconds = 0.5f;
    // Deaths after which opening the window shows an interstitial.
    static constexpr int32_t FailuresBeforeInterstitial = 2;

    // Deaths since this window last showed an interstitial, kept across reloads of the main scene.
    static inline int32_t FailedCount = 0;

    explicit FailedWindowHandler(Fields fields);

    void WindowWillAppear() override;
    void WindowDidAppear() override {}
    void WindowWillDisappear() override {}
    void WindowDidDisappear() override;

    void OnClickReviveButton();
    // The same reload as the retry panel's (ReviveWindowHandler), for a retry wired to the window.
    void OnClickRetryButton();
    void OnClickDebugReviveButton();
    void OnWatchedReviveRV(bool isComplete);

    void OnTriggerEvent(GameEventType eventType) override;
    void OnTriggerEvent(AdsEventType eventType) override;

    bool AlreadyRevived() const { return _alreadyRevived; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ReturnToPlay();

    Fields _fields;
    float _titleTextDefaultAnchorPosY = 0.0f;
    bool _alreadyRevived = false;
    // A video is on screen for this window; a second press must not ask for another.
    bool _isWatchingVideo = false;
};

}  // namespace game
