// One upgrade's icon and price list. Levels start at 1; the price of going from level L to L + 1 is
// entry L - 1 of the list, so a list of n prices gives levels 1 to n + 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ContentReader.h"
#include "game/frame/UpgradeType.h"

namespace game {

class UpgradeInfo {
public:
    // The longest price list, so no upgrade ever goes past level MostPrices + 1.
    static constexpr int32_t MostPrices = 99;

    // Fields: "upgradeType" (by name), "iconSprite" (a name) and "upgradeCosts" (up to MostPrices
    // prices in coins, each from 0 to 100000000; may be empty).
    static UpgradeInfo Read(engine::ContentReader& reader);

    game::UpgradeType UpgradeType() const { return _upgradeType; }
    const std::string& IconSprite() const { return _iconSprite; }
    const std::vector<int32_t>& UpgradeCosts() const { return _upgradeCosts; }

    // The number of prices plus 1.
    int32_t MaxLevel() const { return static_cast<int32_t>(_upgradeCosts.size()) + 1; }
    // True from the maximum level up, so a saved level beyond the list cannot be bought further.
    bool IsMaxLevel(int32_t level) const { return level >= MaxLevel(); }
    // The price of the next step from `level`; none at the maximum level, and none for a level
    // below 1, which no save should hold.
    std::optional<int32_t> GetNextCost(int32_t level) const;

private:
    game::UpgradeType _upgradeType = game::UpgradeType::DefaultWeight;
    std::string _iconSprite;
    std::vector<int32_t> _upgradeCosts;
};

}  // namespace game
