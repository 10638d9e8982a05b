// The device's rating: its model with the processor and graphics ratings; the device is only as
// capable as the weaker of the two.
#pragma once

#include <string>

#include "game/device/CPURating.h"
#include "game/device/DeviceRank.h"
#include "game/device/GPURating.h"

namespace game {

struct DeviceRating {
    std::string model;
    CPURating cpu;
    GPURating gpu;
    DeviceRank rank = DeviceRank::VERY_LOW_END;

    static DeviceRating Rate(std::string model, CPURating cpu, GPURating gpu);

    // This machine, rated the first time it is asked for.
    static const DeviceRating& CURRENT();
};

}  // namespace game
