// The volume by which a level shows the flick hint: the first time the character runs into it,
// the notice window's MoveNavigationVerticalFlick shows itself.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"

namespace game {

class FlickHintTrigger : public engine::Behaviour {
protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
