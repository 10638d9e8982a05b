#include "game/device/GameMusic.h"

#include "engine/services/Services.h"
#include "game/device/GameFeedback.h"
#include "game/device/GameSounds.h"
#include "game/frame/InGameEvents.h"

namespace game {

void GameMusic::Awake() {
    InGameEvents::Subscribe(this);
}

void GameMusic::OnDestroy() {
    InGameEvents::Dispose(this);
}

void GameMusic::OnTriggerEvent(GameEventType eventType) {
    switch (eventType) {
        case GameEventType::LevelClear:
        case GameEventType::PlayerDeath:
            _gain = DuckedGain;
            break;
        case GameEventType::PlayerRevived:
            _gain = 1.0f;
            break;
        default:
            break;
    }
}

void GameMusic::Update() {
    engine::Services* services = engine::Services::Current();
    if (!services) {
        return;
    }
    engine::AudioService& audio = services->Audio();
    const bool enabled = GameFeedback::IsSoundEnabled();
    audio.SetMuted(!enabled);
    // A muted game asks for nothing; the loop starts once the player switches sound back on.
    if (enabled) {
        audio.PlayMusic(MusicLoopName, _gain);
    }
}

}  // namespace game
