// The failed window's retry-only panel: its button starts the level again from the beginning,
// whatever the rest of the window offers.
#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

class ReviveWindowHandler : public engine::Behaviour {
public:
    void OnClickRetryButton();
};

}  // namespace game
