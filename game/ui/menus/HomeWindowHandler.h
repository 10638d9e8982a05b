// The home window's side of the level's start: the first press that is not on the interface,
// once the character stands at the start, starts the run. It starts each level once, because the
// level counts as started from then on.
#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

class HomeWindowHandler : public engine::Behaviour {
public:
    // Starts the run.
    void OnClickStartButton();

protected:
    void Update() override;
};

}  // namespace game
