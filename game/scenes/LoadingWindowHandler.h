// The loading screen of the first scene: as soon as it runs, it hands over to the main scene
// through the scene transition.
#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

class LoadingWindowHandler : public engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace game
