// The window that closes a cleared level. It counts the level's coins, pays them times the end-run
// multiplier the finale hands over, offers a rewarded video that pays them again times the
// multiplier a swinging cursor is stopped on, moves the gift bar towards the next free barbell
// skin, and then goes on to the skin reward or to the next level.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/frame/IEventSubscribable.h"
#include "game/frame/LevelProgress.h"
#include "game/ui/menus/IGameWindow.h"
#include "game/ui/play/CoinMultiplierRVGauge.h"
#include "game/ui/play/ConfettiRain.h"
#include "game/ui/play/widgets/RoundedButton.h"
#include "game/ui/play/widgets/StoredCoinArea.h"

namespace game {

class ResultWindowHandler : public engine::Behaviour,
                            public IGameWindow,
                            public IEventSubscribable<GameEventType>,
                            public IEventSubscribable<AdsEventType> {
public:
    // Every part is optional: a bare window skips what a part would show.
    struct Fields {
        engine::Ref<StoredCoinArea> storedCoinArea;
        engine::Ref<engine::TextLabel> clearLevelText;
        std::vector<engine::Ref<ConfettiRain>> confettiEffects;
        // The plain-reward button; its click takes the plain reward.
        engine::Ref<engine::SceneObject> nextLevelButton;
        engine::Ref<engine::TextLabel> normalCoinValueText;
        engine::Ref<RoundedButton> rewardedButton;
        engine::Ref<engine::TextLabel> rewardedCoinValueText;
        engine::Ref<engine::SceneObject> giftProgressRoot;
        engine::Ref<engine::TextLabel> giftProgressText;
        engine::Ref<engine::Image> giftProgressImage;
        engine::Ref<engine::TextLabel> totalPickedCoinText;
        engine::Ref<engine::TextLabel> endGameCoinMultiplierText;
        engine::Ref<engine::TextLabel> totalCoinValueText;
        engine::Ref<CoinMultiplierRVGauge> rvGauge;
    };

    // Timings of the window once it is up, in seconds.
    static constexpr float ConfettiInterval = 4.0f;
    static constexpr float ProgressDelay = 0.5f;
    static constexpr float ProgressSeconds = 1.0f;
    static constexpr float NextLevelButtonDelay = 2.5f;
    static constexpr float RewardedVideoDelay = 0.6f;
    static constexpr float ReloadDelay = 0.6f;

    ResultWindowHandler() = default;
    explicit ResultWindowHandler(Fields fields);

    // The end run is over: pays the level's coins times `coinMultiplier` into the save data, where
    // they are stored with the level's clear.
    void OnFinishedEndGame(int32_t coinMultiplier);

    void WindowWillAppear() override;
    void WindowDidAppear() override;
    void WindowWillDisappear() override {}
    void WindowDidDisappear() override {}

    void OnClickMultiplierRVButton();
    void OnClickNormalCoinButton();
    void OnWatchedRV(bool isComplete);
    // Hands over to the skin reward window at once, telling it whether an interstitial comes
    // before the next level; only reached where the interface holds one.
    void TransitionToSkinReward(bool shouldShowFSAd);

    void OnTriggerEvent(GameEventType eventType) override;
    void OnTriggerEvent(AdsEventType eventType) override;

    // The multiplier of the level's end: 1 until the finale has handed one over.
    int32_t CoinMultiplierInEndGame() const { return _progress.CoinMultiplierInEndGame(); }
    // The finale has handed its multiplier over in this level.
    bool IsEndGameFinished() const { return _progress.IsEndGameFinished(); }
    int32_t PickedCoinCount() const { return _progress.PickedCoinCount(); }
    // The gift bar reaches 100 with this level.
    bool IsSkinUnlocked() const { return _progress.IsSkinUnlocked(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetGiftProgress(int32_t percent);
    void TakePlainReward();
    // The clear moves the player up the leaderboard by the level's score (the coins are paid
    // apart, by the level's progress).
    void RecordLeaderboardClear();
    // A completed gift goes on to the skin reward window only where the interface has one.
    bool GoesToSkinReward() const;
    engine::Routine ConfettiLoop();

    Fields _fields;
    LevelProgress _progress;
    // Either button, once pressed, is the player's answer: a second press or a video coming
    // available again must not pay or reload twice.
    bool _isRewardChosen = false;
};

}  // namespace game
