// How capable the device is, from the weakest phones to the strongest; the rank is also the index
// of the engine quality level the game runs at.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

enum class DeviceRank : int32_t {
    VERY_LOW_END = 0,
    LOW_END = 1,
    MID_END = 2,
    HIGH_END = 3,
};

// The names as they stand ("VERY_LOW_END" ... "HIGH_END"), for the command line and the log.
std::optional<DeviceRank> ParseDeviceRank(std::string_view name);
std::string_view DeviceRankName(DeviceRank rank);

}  // namespace game
