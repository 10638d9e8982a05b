// The window a run opens over the home screen once its first level stands ready (--show), so that
// a picture can show it: the home screen itself, the skin shop, the settings pop-up, the skin reward
// window, the leaderboard, or the stand-alone skin progress window, which no window type opens and
// which is built for this.
#pragma once

#include <optional>
#include <string_view>

#include "game/scenes/GameHost.h"

namespace app {

enum class StartWindow { Home, Shop, Settings, SkinReward, SkinProgress, Leaderboard };

// "home", "shop", "settings", "skin-reward", "skin-progress", "leaderboard".
std::optional<StartWindow> ParseStartWindow(std::string_view name);
// The names of windows still to come ("debug").
bool IsWindowToCome(std::string_view name);

// Opens the window one frame after the first level has loaded (after the home screen is up).
// A window the interface lacks (the shop before it is built, the reward window in the ad-creative
// mode) is reported as an error and the home screen stays.
void OpenAtStart(game::GameHost& host, StartWindow window);

}  // namespace app
