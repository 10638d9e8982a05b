// The quality the game runs at, chosen from the device rating at start-up: the rank in force is
// also the index of the engine quality level. Behaviours that trim their cost on weaker devices
// read DeviceQuality.
#pragma once

#include <optional>

#include "game/device/DeviceRank.h"

namespace game {

class AutoQuality {
public:
    // The rank in force; assessed on the first read if start-up has not done it yet.
    static DeviceRank DeviceQuality();

    // Start-up: the rank of the device rating (or the override), and its engine quality level.
    static void AssessQuality();
    // One step up or down, no further than HIGH_END or VERY_LOW_END.
    static void IncreaseQuality();
    static void DecreaseQuality();

    // A rank to use in place of the rated one (the command line's --device-rank); set it before
    // the quality is assessed.
    static void SetRankOverride(std::optional<DeviceRank> rank);
    static std::optional<DeviceRank> RankOverride();
};

}  // namespace game
