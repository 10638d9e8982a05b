// A banner over the play screen for as long as the player's progress is not on the disk: the last
// save of a record failed (a full or read-only disk), so what the game shows would be lost with the
// process. The saves come when the main scene reloads and when the application goes to the
// background, so the banner looks again when the scene starts and when the application comes back.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace game {

class SaveFailureBanner : public engine::Behaviour {
public:
    // `panel`: what is shown while a save has failed.
    explicit SaveFailureBanner(engine::SceneObject& panel) : _panel(&panel) {}

    bool IsShown() const { return _panel && _panel->ActiveSelf(); }

protected:
    void Start() override { Refresh(); }
    void OnApplicationPause(bool paused) override;

private:
    void Refresh();

    engine::Ref<engine::SceneObject> _panel;
};

}  // namespace game
