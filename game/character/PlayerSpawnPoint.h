// Where the character comes into the level: when the level is in place it creates the character
// from its object template at this point, facing the way the point faces, and announces it.
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/ObjectTemplate.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class PlayerSpawnPoint : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    // The character for normal play and the one for the ad-creative mode.
    PlayerSpawnPoint(engine::ObjectTemplate playerTemplate, engine::ObjectTemplate playerTemplateFB)
        : _playerTemplate(std::move(playerTemplate)), _playerTemplateFB(std::move(playerTemplateFB)) {}

    // Creates the character and triggers PlayerSpawned.
    void SpawnPlayer();

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::ObjectTemplate _playerTemplate;
    engine::ObjectTemplate _playerTemplateFB;
};

}  // namespace game
