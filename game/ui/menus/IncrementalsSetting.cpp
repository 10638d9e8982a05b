/*
 * Reads the upgrade records into a list and finds them again by type with a linear search. Reading
 * asks for at least one record, which the look-up's fallback depends on.
 */
#include "game/ui/menus/IncrementalsSetting.h"

#include <algorithm>
#include <iterator>

namespace game {

IncrementalsSetting IncrementalsSetting::Read(engine::ContentReader& reader) {
    IncrementalsSetting setting;
    // A second record of the same upgrade could never be found and is a mistake.
    reader.Array("info",
                 [&](engine::ContentReader& entry) {
                     UpgradeInfo info = UpgradeInfo::Read(entry);
                     const auto earlier = std::find_if(
                         setting._info.begin(), setting._info.end(),
                         [&](const UpgradeInfo& other) { return other.UpgradeType() == info.UpgradeType(); });
                     if (earlier != setting._info.end()) {
                         entry.FailField("upgradeType",
                                         fmt::format("this upgrade is already described by {}.info[{}]",
                                                     reader.Path(), earlier - setting._info.begin()));
                     }
                     // Types are distinct, so the list needs no more room than there are upgrade
                     // names, currently 2.
                     setting._info.push_back(std::move(info));
                 },
                 {1, std::size(UPGRADE_TYPE_NAMES)});
    return setting;
}

const UpgradeInfo& IncrementalsSetting::GetInfo(UpgradeType target) const {
    const auto found = std::find_if(_info.begin(), _info.end(),
                                    [&](const UpgradeInfo& info) { return info.UpgradeType() == target; });
    // With DefaultWeight alone in the list, asking for HorizontalMoveSpeed returns the
    // DefaultWeight record; a caller can tell by comparing UpgradeType(). An empty list would make
    // front() undefined.
    return found != _info.end() ? *found : _info.front();
}

}  // namespace game
