// The game flow of one run of the main scene: when the scene starts it picks the level from the
// save data, brings the level scene's root object "Level" into the main scene and reports a new
// game; when the level ends it reports the result and moves the progress on. Content that stops
// the flow (a settings asset or a level that cannot be used) is reported to the run's content
// faults. It also keeps the publisher services in step with the flow (banner, rewarded-video
// notices, consent, promotion).
#pragma once

#include <string>

#include "engine/platform/ContentFaults.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/services/AdvertService.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class GameManager : public engine::Behaviour,
                    public IEventSubscribable<GameEventType>,
                    public IEventSubscribable<SystemEventType> {
public:
    // The faults must outlive the manager.
    explicit GameManager(engine::ContentFaults& faults) : _faults(&faults) {}

    // Stores the save data and the presets, then loads the main scene behind the loading screen. A
    // level's pay still held without its clear is taken back first: that level is played again.
    static void ReloadMainScene();
    // True when the next new level's index is past the end of the level list.
    static bool IsReachedMaxLevel();
    // Set for the rest of the process once run-time debugging is switched on; never stored.
    static bool IsRuntimeDebugEnabled() { return _isRuntimeDebugEnabled; }

    void OnTriggerEvent(GameEventType eventType) override;
    void OnTriggerEvent(SystemEventType eventType) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The name of the level to play, with PickedLevelIndex set.
    std::string PickLevel();
    // `newLevel`: a level not started before, whose start is reported once it is in place.
    engine::Routine LoadLevel(std::string levelName, bool newLevel);
    void OnLevelClear();
    void OnPlayerDeath();

    static inline bool _isRuntimeDebugEnabled = false;
    engine::ContentFaults* _faults;
    engine::AdvertService::ListenerId _rewardedVideoListener = 0;
};

}  // namespace game
