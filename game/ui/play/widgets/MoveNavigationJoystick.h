// The steering hint laid out as a thumb pad: the finger holds the knob and pushes it to either
// side of the pad and back, the way a thumb steers from wherever it first lands.
#pragma once

#include "game/ui/play/widgets/SteeringHint.h"

namespace game {

class MoveNavigationJoystick : public SteeringHint {
public:
    using SteeringHint::SteeringHint;
};

}  // namespace game
