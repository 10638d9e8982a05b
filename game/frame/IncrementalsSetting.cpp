#include "game/frame/IncrementalsSetting.h"

#include <fmt/format.h>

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
                     setting._info.push_back(std::move(info));
                 },
                 {1, std::size(UPGRADE_TYPE_NAMES)});

    constexpr const char* gainKey = "horizontalMoveSpeedGainPerLevel";
    setting._horizontalMoveSpeedGainPerLevel = reader.Required<float>(gainKey, {0.0f, 1.0f});
    const int32_t topLevel = setting.GetInfo(UpgradeType::HorizontalMoveSpeed).MaxLevel();
    const float topFactor = setting.SteeringSpeedFactor(topLevel);
    if (topFactor > MostSteeringSpeedFactor) {
        reader.FailField(gainKey, fmt::format("level {} would steer {:.2f} times as fast; at most {:.2f} "
                                              "keeps the character under control",
                                              topLevel, topFactor, MostSteeringSpeedFactor));
    }
    return setting;
}

const UpgradeInfo& IncrementalsSetting::GetInfo(UpgradeType target) const {
    const auto found = std::find_if(_info.begin(), _info.end(),
                                    [&](const UpgradeInfo& info) { return info.UpgradeType() == target; });
    return found != _info.end() ? *found : _info.front();
}

float IncrementalsSetting::SteeringSpeedFactor(int32_t level) const {
    const int32_t topLevel = GetInfo(UpgradeType::HorizontalMoveSpeed).MaxLevel();
    const int32_t stepsAboveFirst = std::clamp(level, 1, topLevel) - 1;
    return 1.0f + _horizontalMoveSpeedGainPerLevel * static_cast<float>(stepsAboveFirst);
}

}  // namespace game
