// The power gauge panel of the playing window (tag "PowerGauge"). The run never asks the player
// for a timed power press, so the panel stays fully transparent from its creation on, and a call
// that would stop its needle reports no power at once instead of waiting for a tap.
#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"

namespace game {

class PowerGauge : public engine::Behaviour {
public:
    // Calls `onStop` with 0 before it returns; the panel stays hidden.
    void Show(const std::function<void(float power)>& onStop);

protected:
    void Awake() override;
};

}  // namespace game
