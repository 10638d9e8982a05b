/*
 * Holds one rank for the whole process and mirrors it into the engine's quality level. Assessment
 * and the single steps all end in Select, which sets both together, so the two change as a pair.
 * The override is a separate value that is read only while assessing.
 */
#include "game/device/AutoQuality.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/platform/Logger.h"
#include "engine/platform/QualitySettings.h"
#include "game/device/DeviceRating.h"

namespace game {
namespace {

std::optional<DeviceRank> deviceQuality;
std::optional<DeviceRank> rankOverride;

void Select(DeviceRank rank) {
    deviceQuality = rank;
    engine::QualitySettings::SetLevel(static_cast<int>(rank));
}

void Step(int direction) {
    // Goes through DeviceQuality, so a step taken before start-up assesses first. A step up from
    // HIGH_END clamps back to HIGH_END and selects it again.
    const int next =
        std::clamp(static_cast<int>(AutoQuality::DeviceQuality()) + direction,
                   static_cast<int>(DeviceRank::VERY_LOW_END), static_cast<int>(DeviceRank::HIGH_END));
    Select(static_cast<DeviceRank>(next));
}

}  // namespace

DeviceRank AutoQuality::DeviceQuality() {
    if (!deviceQuality) {
        AssessQuality();
    }
    return *deviceQuality;
}

void AutoQuality::AssessQuality() {
    if (rankOverride) {
        Select(*rankOverride);
        engine::Logger::Info(fmt::format("AutoQuality: {} (rank override)", DeviceRankName(*rankOverride)));
        return;
    }
    const DeviceRating& rating = DeviceRating::CURRENT();
    Select(rating.rank);
    engine::Logger::Info(fmt::format("AutoQuality: {} (processor {}, graphics {})",
                                     DeviceRankName(rating.rank), DeviceRankName(rating.cpu.rank),
                                     DeviceRankName(rating.gpu.rank)));
}

void AutoQuality::IncreaseQuality() {
    Step(+1);
}

void AutoQuality::DecreaseQuality() {
    Step(-1);
}

// Only stores the value: a rank already in force stays until AssessQuality runs again.
void AutoQuality::SetRankOverride(std::optional<DeviceRank> rank) {
    rankOverride = rank;
}

std::optional<DeviceRank> AutoQuality::RankOverride() {
    return rankOverride;
}

}  // namespace game
