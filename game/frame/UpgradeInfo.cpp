#include "game/frame/UpgradeInfo.h"

#include <cstddef>

#include "game/frame/SettingsFields.h"

namespace game {

UpgradeInfo UpgradeInfo::Read(engine::ContentReader& reader) {
    UpgradeInfo info;
    info._upgradeType = reader.RequiredEnum<game::UpgradeType>("upgradeType", UPGRADE_TYPE_NAMES);
    info._iconSprite = ReadName(reader, "iconSprite");
    reader.Array("upgradeCosts",
                 [&](engine::ContentReader& cost) {
                     info._upgradeCosts.push_back(cost.As<int32_t>({0, 100'000'000}));
                 },
                 {0, std::size_t{MostPrices}});
    return info;
}

std::optional<int32_t> UpgradeInfo::GetNextCost(int32_t level) const {
    if (level < 1 || IsMaxLevel(level)) {
        return std::nullopt;
    }
    return _upgradeCosts[static_cast<std::size_t>(level - 1)];
}

}  // namespace game
