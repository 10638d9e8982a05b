// The upgrades sold on the home screen, one record per upgrade with its icon and prices.
#pragma once

#include <vector>

#include "engine/platform/ContentReader.h"
#include "game/ui/menus/UpgradeInfo.h"
#include "game/ui/menus/UpgradeType.h"

namespace game {

class IncrementalsSetting {
public:
    // Field: "info", a non-empty list of UpgradeInfo, each upgrade type at most once.
    static IncrementalsSetting Read(engine::ContentReader& reader);

    const std::vector<UpgradeInfo>& Info() const { return _info; }
    // The record of the upgrade, or the first record when the upgrade has none.
    const UpgradeInfo& GetInfo(UpgradeType target) const;

private:
    // Only Read makes one, so that the look-up always has a record to fall back to.
    IncrementalsSetting() = default;

    std::vector<UpgradeInfo> _info;
};

}  // namespace game
