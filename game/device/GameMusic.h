// The music of "Main": one light loop from the home window through the run, turned down once the
// level ends (cleared or lost) and up again on a revive; the next "Main" asks for it again and it
// plays on without a restart. Also the sound switch: every frame the audio is muted while the
// player has switched sound off, so flipping the stored flag is all the settings window does.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/frame/GameEventType.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class GameMusic : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    // The music under the result and failed windows, as a share of its gain in play.
    static constexpr float DuckedGain = 0.3f;

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    float _gain = 1.0f;
};

}  // namespace game
