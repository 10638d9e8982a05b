// Which way up the device is held, as the platform reports it. Face-up and face-down count as
// orientations of their own; Unknown means the platform cannot tell (desktops, some phones at
// start-up).
#pragma once

#include <cstdint>

namespace game {

enum class DeviceOrientation : int32_t {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6,
};

}  // namespace game
