// The processor's rating: core count, top frequency and system memory, each worth up to three
// points, summed into a device rank.
#pragma once

#include <string>

#include "game/device/DeviceRank.h"

namespace game {

struct CPURating {
    static constexpr int HIGH_CORE = 8;
    static constexpr int MID_CORE = 4;
    static constexpr int LOW_CORE = 2;
    static constexpr int HIGH_FREQ = 2000;
    static constexpr int MID_FREQ = 1700;
    static constexpr int LOW_FREQ = 1400;
    static constexpr int HIGH_RAM = 4000;
    static constexpr int MID_RAM = 2500;
    static constexpr int LOW_RAM = 1200;
    static constexpr int HIGH_END = 7;
    static constexpr int MID_END = 4;
    static constexpr int LOW_END = 1;

    std::string model;
    int coreCount = 0;
    int frequency = 0;  // MHz
    int ram = 0;        // MB
    DeviceRank rank = DeviceRank::VERY_LOW_END;

    static CPURating Rate(std::string model, int coreCount, int frequency, int ram);
    // Also the memory points of the graphics rating.
    static int MemoryPoints(int ram);

    // This machine's processor, rated the first time it is asked for.
    static const CPURating& CURRENT();
};

}  // namespace game
