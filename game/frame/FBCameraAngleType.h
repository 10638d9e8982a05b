// The playing-camera angle of the ad-creative mode.
#pragma once

#include <cstdint>

namespace game {

enum class FBCameraAngleType : int32_t {
    Front = 0,
    AngleAbout45 = 1,
};

}  // namespace game
