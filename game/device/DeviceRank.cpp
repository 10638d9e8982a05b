/*
 * Converts between ranks and their names through one table. A name's position in the table is its
 * rank's number, so the table must keep the enum's order.
 */
#include "game/device/DeviceRank.h"

#include <array>

namespace game {
namespace {

constexpr std::array<std::string_view, 4> Names{"VERY_LOW_END", "LOW_END", "MID_END", "HIGH_END"};

}  // namespace

std::optional<DeviceRank> ParseDeviceRank(std::string_view name) {
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] == name) {
            return static_cast<DeviceRank>(i);
        }
    }
    return std::nullopt;
}

std::string_view DeviceRankName(DeviceRank rank) {
    // A negative value wraps to a huge index here, so it fails the range check too.
    const auto index = static_cast<std::size_t>(rank);
    return index < Names.size() ? Names[index] : "unknown";
}

}  // namespace game
