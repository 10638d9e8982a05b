// The game flow of one run of the main scene: when the scene starts it reports a new game, picks
// the level from the save data and brings the level scene's root object "Level" into the main
// scene; when the level ends it reports the result and moves the progress on. It also keeps the
// publisher services in step with the flow (banner, rewarded-video notices, consent, promotion).
#pragma once

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/services/AdvertService.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class GameManager : public engine::Behaviour,
                    public IEventSubscribable<GameEventType>,
                    public IEventSubscribable<SystemEventType> {
public:
    // Stores the save data and the presets, then loads the main scene behind the loading screen.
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
    engine::Routine LoadLevel(std::string levelName);
    void OnLevelClear();
    void OnPlayerDeath();

    static inline bool _isRuntimeDebugEnabled = false;
    engine::AdvertService::ListenerId rewardedVideoListener_ = 0;
};

}  // namespace game
