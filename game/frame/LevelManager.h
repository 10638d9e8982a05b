// The state of the level being played, for the behaviours that must know whether the character
// exists yet and whether the run has begun. Both flags start false with every load of the main
// scene.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class LevelManager : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    static bool PlayerSpawned() { return _playerSpawned; }
    static bool LevelStarted() { return _levelStarted; }

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline bool _playerSpawned = false;
    static inline bool _levelStarted = false;
};

}  // namespace game
