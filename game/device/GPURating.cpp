/*
 * Adds up points for a graphics device and turns the total into a rank. CURRENT feeds this
 * machine's reported values through the same sum once and keeps the result.
 */
#include "game/device/GPURating.h"

#include <utility>

#include "engine/platform/SystemInfo.h"
#include "game/device/CPURating.h"

namespace game {

GPURating GPURating::Rate(int id, std::string model, bool isMultiThreaded, int shaderLvl, int ram) {
    const int shaderPoints = shaderLvl >= HIGH_SHADER  ? 3
                             : shaderLvl >= MID_SHADER ? 2
                             : shaderLvl >= LOW_SHADER ? 1
                                                       : 0;
    // A multi-threaded driver at shader level 45 with no memory points makes 1 + 1 + 2 = 4, which
    // is MID_END; level 50 makes 5, which is HIGH_END.
    const int points = 1 + (isMultiThreaded ? 1 : 0) + shaderPoints + CPURating::MemoryPoints(ram);
    const DeviceRank rank = points >= HIGH_END  ? DeviceRank::HIGH_END
                            : points >= MID_END ? DeviceRank::MID_END
                                                : DeviceRank::LOW_END;
    return {id, std::move(model), isMultiThreaded, shaderLvl, ram, rank};
}

const GPURating& GPURating::CURRENT() {
    static const GPURating current = [] {
        const engine::SystemInfo::GraphicsDevice& device = engine::SystemInfo::Current().graphicsDevice;
        return Rate(device.id, device.name, device.multiThreaded, device.shaderLevel, device.memorySize);
    }();
    return current;
}

}  // namespace game
