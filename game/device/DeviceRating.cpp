/*
 * Builds a whole-device rating from the processor and graphics ratings, and keeps one such rating
 * of this machine for the rest of the run.
 */
#include "game/device/DeviceRating.h"

#include <algorithm>
#include <utility>

#include "engine/platform/SystemInfo.h"

namespace game {

DeviceRating DeviceRating::Rate(std::string model, CPURating cpu, GPURating gpu) {
    // Scoped enums compare by number, so MID_END (2) with HIGH_END (3) gives MID_END.
    const DeviceRank rank = std::min(cpu.rank, gpu.rank);
    return {std::move(model), std::move(cpu), std::move(gpu), rank};
}

const DeviceRating& DeviceRating::CURRENT() {
    static const DeviceRating current =
        Rate(engine::SystemInfo::Current().deviceModel, CPURating::CURRENT(), GPURating::CURRENT());
    return current;
}

}  // namespace game
