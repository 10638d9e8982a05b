// The upgrades sold on the home screen, one record per upgrade with its icon and prices, and what
// the horizontal-move-speed upgrade does to steering.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/ContentReader.h"
#include "game/frame/UpgradeInfo.h"
#include "game/frame/UpgradeType.h"

namespace game {

class IncrementalsSetting {
public:
    // The fastest steering the top speed level may give, as a multiple of the tuned speeds: beyond
    // about twice a drag across the track flings the character from edge to edge.
    static constexpr float MostSteeringSpeedFactor = 2.0f;

    // Fields: "info", a non-empty list of UpgradeInfo, each upgrade type at most once;
    // "horizontalMoveSpeedGainPerLevel", the share of the tuned steering speeds each speed level
    // above 1 adds, from 0 up to what keeps the top level within MostSteeringSpeedFactor.
    static IncrementalsSetting Read(engine::ContentReader& reader);

    const std::vector<UpgradeInfo>& Info() const { return _info; }
    // The record of the upgrade, or the first record when the upgrade has none.
    const UpgradeInfo& GetInfo(UpgradeType target) const;

    float HorizontalMoveSpeedGainPerLevel() const { return _horizontalMoveSpeedGainPerLevel; }
    // What every steering speed is multiplied by at a horizontal-move-speed level: 1 at level 1,
    // one gain more per level above it. A level outside the price list counts as its nearest end.
    float SteeringSpeedFactor(int32_t level) const;

private:
    // Only Read makes one, so that the look-up always has a record to fall back to.
    IncrementalsSetting() = default;

    std::vector<UpgradeInfo> _info;
    float _horizontalMoveSpeedGainPerLevel = 0.0f;
};

}  // namespace game
