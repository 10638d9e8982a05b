#include "game/character/PlayerSpawnPoint.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "game/frame/BuildSettings.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"

namespace game {

void PlayerSpawnPoint::Awake() {
    InGameEvents::Subscribe(this);
}

void PlayerSpawnPoint::OnDestroy() {
    InGameEvents::Dispose(this);
}

void PlayerSpawnPoint::OnTriggerEvent(GameEventType eventType) {
    if (eventType == GameEventType::StageLoaded) {
        SpawnPlayer();
    }
}

void PlayerSpawnPoint::SpawnPlayer() {
    const engine::ObjectTemplate& chosen =
        BuildSettings::IsFacebookAdMode() ? _playerTemplateFB : _playerTemplate;
    // With no template PlayerSpawned stays untriggered too, so listeners are not told of a player
    // that does not exist.
    if (!chosen) {
        engine::Log::Error("PlayerSpawnPoint: no character template is set for this build mode");
        return;
    }
    engine::Transform& point = GetTransform();
    engine::SceneObject& player =
        GetRuntime().Instantiate(chosen, point.Position(), engine::IdentityRotation, point.Parent());
    engine::Transform& transform = player.GetTransform();
    transform.LookAt(transform.Position() + point.Forward());
    // Comes last, so that listeners find the character already placed and turned.
    InGameEvents::Trigger(GameEventType::PlayerSpawned);
}

}  // namespace game
