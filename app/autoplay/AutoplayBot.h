// Which bot plays: the one that reads the course and plays to win, or a careless finger that
// zig-zags across the screen whatever lies ahead, for telling how much a level asks of a player.
#pragma once

#include <optional>
#include <string_view>

namespace app {

enum class AutoplayBot { Normal, Random };

// The command-line and result-line names: "normal", "random".
std::optional<AutoplayBot> ParseAutoplayBot(std::string_view name);
std::string_view AutoplayBotName(AutoplayBot bot);

}  // namespace app
