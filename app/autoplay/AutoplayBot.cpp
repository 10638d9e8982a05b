#include "app/autoplay/AutoplayBot.h"

namespace app {

std::optional<AutoplayBot> ParseAutoplayBot(std::string_view name) {
    if (name == "normal") {
        return AutoplayBot::Normal;
    }
    if (name == "random") {
        return AutoplayBot::Random;
    }
    return std::nullopt;
}

std::string_view AutoplayBotName(AutoplayBot bot) {
    return bot == AutoplayBot::Random ? "random" : "normal";
}

}  // namespace app
