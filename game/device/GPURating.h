// The graphics chip's rating: a base point, one for a multi-threaded driver, and up to three each
// for shader capability and graphics memory. A device that runs the game at all is never rated
// below LOW_END on its graphics.
#pragma once

#include <string>

#include "game/device/DeviceRank.h"

namespace game {

struct GPURating {
    static constexpr int HIGH_SHADER = 50;
    static constexpr int MID_SHADER = 45;
    static constexpr int LOW_SHADER = 40;
    static constexpr int HIGH_END = 5;
    static constexpr int MID_END = 3;

    int id = 0;
    std::string model;
    bool isMultiThreaded = false;
    int shaderLvl = 0;  // 45 for shader model 4.5
    int ram = 0;        // MB
    DeviceRank rank = DeviceRank::LOW_END;

    static GPURating Rate(int id, std::string model, bool isMultiThreaded, int shaderLvl, int ram);

    // This machine's graphics device as the renderer reported it, rated the first time it is asked
    // for; the renderer must have reported before then.
    static const GPURating& CURRENT();
};

}  // namespace game
