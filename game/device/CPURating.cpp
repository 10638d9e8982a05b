/*
 * Scores three hardware figures against fixed thresholds and turns their sum, 0 to 9, into a rank.
 * The running machine is rated once and the result kept.
 */
#include "game/device/CPURating.h"

#include <utility>

#include "engine/platform/SystemInfo.h"

namespace game {
namespace {

// The first threshold met decides, so they must run from high to low; a value equal to one counts.
int Points(int value, int high, int mid, int low) {
    return value >= high ? 3 : value >= mid ? 2 : value >= low ? 1 : 0;
}

}  // namespace

int CPURating::MemoryPoints(int ram) {
    return Points(ram, HIGH_RAM, MID_RAM, LOW_RAM);
}

CPURating CPURating::Rate(std::string model, int coreCount, int frequency, int ram) {
    // For example 8 cores, 1800 MHz and 3000 MB give 3 + 2 + 2 = 7, just enough for HIGH_END.
    const int points = Points(coreCount, HIGH_CORE, MID_CORE, LOW_CORE) +
                       Points(frequency, HIGH_FREQ, MID_FREQ, LOW_FREQ) + MemoryPoints(ram);
    const DeviceRank rank = points >= HIGH_END  ? DeviceRank::HIGH_END
                            : points >= MID_END ? DeviceRank::MID_END
                            : points >= LOW_END ? DeviceRank::LOW_END
                                                : DeviceRank::VERY_LOW_END;
    return {std::move(model), coreCount, frequency, ram, rank};
}

const CPURating& CPURating::CURRENT() {
    static const CPURating current = [] {
        const engine::SystemInfo& system = engine::SystemInfo::Current();
        return Rate(system.processorType, system.processorCount, system.processorFrequency,
                    system.systemMemorySize);
    }();
    return current;
}

}  // namespace game
