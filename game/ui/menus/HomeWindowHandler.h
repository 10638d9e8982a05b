// The home window, shown on a freshly loaded level before the run: the coin counter, the shop,
// leaderboard and settings buttons, the level number, the upgrades and the offer to start with the
// maximum weight after a rewarded video. The first press that is not on the interface, once the
// character stands at the start, starts the run. It starts each level once, because the level counts
// as started from then on.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class MoveNavigationHorizontalSwipe;
class MoveNavigationJoystick;
class RoundedButton;
class StoredCoinArea;

class HomeWindowHandler : public engine::Behaviour,
                          public IEventSubscribable<GameEventType>,
                          public IEventSubscribable<AdsEventType> {
public:
    static constexpr float GreyedOfferAlpha = 0.4f;
    static constexpr float LeaderboardFade = 0.2f;
    static constexpr float SettingFadeSeconds = 0.3f;

    // Every part is optional: a window without a part skips what that part would do.
    struct Fields {
        engine::Ref<StoredCoinArea> storedCoinArea;
        engine::Ref<engine::TextLabel> levelText;
        // Hidden until the first level is cleared: the first level is for learning to steer.
        std::vector<engine::Ref<engine::SceneObject>> hideObjectsInLevel1;
        // The maximum-weight offer: its canvas group greys it out, its button asks for the video.
        engine::Ref<engine::CanvasGroup> startRVCanvasGroup;
        engine::Ref<RoundedButton> startRVButton;
        // The steering hint: the track with its ends marked for a player who has not cleared a
        // level yet, the smaller thumb pad afterwards (when the window has one).
        engine::Ref<MoveNavigationHorizontalSwipe> horizontalFingerAnimation;
        engine::Ref<MoveNavigationJoystick> joystickFingerAnimation;
        engine::Ref<engine::Button> skinShopButton;
        engine::Ref<engine::Button> leaderboardButton;
        engine::Ref<engine::Button> settingButton;
    };

    explicit HomeWindowHandler(Fields fields);

    // Starts the run.
    void OnClickStartButton();
    // Opens the settings pop-up over the home window.
    void OnClickSettingButton();
    // Opens the skin shop in place of the home window.
    void OnClickSkinShopButton();
    // Opens the leaderboard over the home window.
    void OnClickLeaderboardButton();
    // Shows a rewarded video for the maximum weight, when one is available and none was watched
    // to the end on this visit.
    void OnClickMaxWeightButton();
    // Greys the offer out; a video watched to the end gives the maximum weight and uses the offer up.
    void OnWatchedMaxWeightRV(bool isComplete);
    void SetStartRVButtonState(bool interactable);

    void OnTriggerEvent(GameEventType eventType) override;
    void OnTriggerEvent(AdsEventType eventType) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    static bool IsRewardedVideoAvailable();
    void ShowSteeringHint(bool isFirstLevel);

    Fields _fields;
    // The maximum weight is given once per visit: after a watched video the offer stays greyed even
    // when the next video has loaded.
    bool _isMaxWeightOfferUsed = false;
};

}  // namespace game
