// A static block beside or over the track: the plates that reach into it are knocked off and fall.
#pragma once

#include "game/course/ObstacleKnockOff.h"

namespace game {

class ObstacleCube final : public ObstacleKnockOff {};

}  // namespace game
