// The windows of the interface, by the number the window managers know them under.
#pragma once

#include <cstdint>

namespace game {

enum class WindowType : int32_t {
    Home = 0,
    Playing = 1,
    Setting = 2,
    SkinShop = 3,
    Result = 4,
    TemplateResult = 5,
    Failed = 6,
    TemplateFailed = 7,
    SkinReward = 8,
    DebugButton = 9,
    DebugMenu = 10,
    Leaderboard = 11,
};

}  // namespace game
