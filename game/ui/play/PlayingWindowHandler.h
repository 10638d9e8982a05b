// The interface shown while a level is played: the level number and the progress towards the goal,
// the coin counter, the "+N" labels of stacked plates, coins flying to the counter, the fight banner
// and combo, the end run's multiplier and the first-level hints, and the muscle gauge that it hangs
// over the character when the character spawns. It learns from the bus what the play did (plates
// stacked, a diamond collected, a bonus enemy blown away) and reads the details from the character
// and the diamond.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class StoredCoinArea;

class PlayingWindowHandler : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    static constexpr float HintFadeSeconds = 0.3f;
    static constexpr float HintShowSeconds = 5.0f;
    static constexpr float ComboPulseScale = 1.3f;
    static constexpr float PulseSeconds = 0.07f;
    // How far a "+N" label rises before it goes, and how long it shows.
    static constexpr float StackPointRise = 100.0f;
    static constexpr float StackPointSeconds = 0.8f;
    // The "+N" swells past its size and settles back: a punch read at a glance.
    static constexpr float StackPointPopScale = 0.5f;
    static constexpr float StackPointPunchScale = 1.4f;
    // Canvas units between the bar's point on screen and the middle of a "+N", which so clears
    // the plates it counts.
    static constexpr float StackPointAbove = 90.0f;
    static constexpr float CoinFlightSeconds = 0.8f;

    // Every part is optional: a window without a part skips what that part would show.
    struct Fields {
        engine::Ref<engine::TextLabel> nowLevelText;
        engine::Ref<engine::TextLabel> progressNowLevelText;
        engine::Ref<engine::TextLabel> progressNextLevelText;
        // Scaled along X from its left edge: 0 at the spawn point, 1 at the goal line.
        engine::Ref<engine::RectTransform> distanceProgressImage;
        engine::Ref<StoredCoinArea> storedCoinArea;
        engine::Ref<engine::TextLabel> fightThemAllText;
        engine::Ref<engine::CanvasGroup> comboTextCanvasGroup;
        engine::Ref<engine::TextLabel> comboText;
        engine::Ref<engine::TextLabel> onboardingTextCollectWeights;
        engine::Ref<engine::TextLabel> onboardingTextFightPhase;
        engine::Ref<engine::TextLabel> onboardingTextBeforeEndGame;
        // Parts a player who has not cleared a level yet does not see.
        std::vector<engine::Ref<engine::SceneObject>> hideObjectsInLevel1;
        engine::Ref<engine::Transform> bonusMultiplierTexts;
        engine::Ref<engine::CanvasGroup> bonusMultiplierTextsCanvasGroup;
        engine::Ref<engine::TextLabel> bonusMultiplierText;
        // A label carrying a TextLabel on its root or below it.
        engine::ObjectTemplate stackPointTextTemplate;
        // A coin icon with a RectTransform on its root.
        engine::ObjectTemplate coinCorrectImageTemplate;
    };

    PlayingWindowHandler() = default;
    explicit PlayingWindowHandler(Fields fields);

    // A floating "+<point>" that punches up over each end of the barbell (over the bar's point
    // when the point is on no barbell) and rises away.
    void ShowStackPointUI(int32_t point);
    // A coin icon that flies from where a coin or diamond was seen to the counter's coin, which
    // pulses as it lands; false, showing nothing, when the point is not in view.
    bool ShowCoinCorrectUI(const engine::Vec3& coinWorldPos);
    // The end run's multiplier display: "x<newMultiplier>".
    void UpdateFightEndMultiplierText(int32_t newMultiplier);
    void OnClickReloadButton();

    void OnTriggerEvent(GameEventType eventType) override;

    // Empty until the first notice.
    const std::string& StackPointText() const { return _stackPointText; }
    // Empty until the end run's first bonus enemy.
    const std::string& FightEndMultiplierText() const { return _fightEndMultiplierText; }
    int32_t BlowedEnemyCount() const { return _blowedEnemyCount; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnStageLoaded();
    void OnPlayerSpawned();
    void AttachMuscleGauge(engine::SceneObject& player);
    void OnCoinPicked();
    void PopStackPoint(const engine::Vec3& world);
    void OnBlowEnemy();
    void OnFightPhaseEnded();
    void PulseBonusMultiplier();
    void ShowFightBanner();
    void ShowFirstTimeHint(engine::TextLabel* hint);
    void UpdateProgress();
    // The parent of labels made at run time: the safe area, or the window itself in ad-creative mode.
    engine::Transform& LabelParent();
    // The anchored position that shows `label` where the main camera sees `world`; nothing when the
    // point is behind the camera or there is no camera.
    std::optional<engine::Vec2> CanvasPoint(const engine::Vec3& world,
                                            const engine::RectTransform& label) const;
    engine::Transform* StackUIPoint();

    Fields _fields;

    float _goalLinePosZ = 0.0f;
    engine::Ref<engine::SceneObject> _player;
    float _goalDistance = 0.0f;
    bool _playerReachGoal = false;
    engine::Ref<engine::Transform> _stackUIPoint;
    engine::Ref<engine::Transform> _safeArea;
    int32_t _blowedEnemyCount = 0;

    std::string _stackPointText;
    std::string _fightEndMultiplierText;
};

}  // namespace game
