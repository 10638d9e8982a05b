// The steering hint laid out as a track: the finger slides from one end to the other, the way the
// player drags to steer.
#pragma once

#include "game/ui/play/widgets/SteeringHint.h"

namespace game {

class MoveNavigationHorizontalSwipe : public SteeringHint {
public:
    using SteeringHint::SteeringHint;
};

}  // namespace game
