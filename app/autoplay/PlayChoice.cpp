#include "app/autoplay/PlayChoice.h"

#include <fmt/format.h>

namespace app {
namespace {

constexpr std::string_view VideoPrefix = "video:";
constexpr char RewardSeparator = '+';

std::string KindText(const PlayChoice& choice) {
    switch (choice.kind) {
        case PlayChoice::Kind::Plain:
            return "plain";
        case PlayChoice::Kind::Video:
            return fmt::format("{}{}", VideoPrefix, choice.multiplier);
        case PlayChoice::Kind::Revive:
            return "revive";
        case PlayChoice::Kind::Retry:
            return "retry";
    }
    return "plain";
}

std::optional<PlayChoice> ParseKind(std::string_view text) {
    if (text == "plain") {
        return PlayChoice{PlayChoice::Kind::Plain};
    }
    if (text == "revive") {
        return PlayChoice{PlayChoice::Kind::Revive};
    }
    if (text == "retry") {
        return PlayChoice{PlayChoice::Kind::Retry};
    }
    // The gauge pays x2 to x5.
    if (text.size() == VideoPrefix.size() + 1 && text.starts_with(VideoPrefix)) {
        const char digit = text.back();
        if (digit >= '2' && digit <= '5') {
            return PlayChoice{PlayChoice::Kind::Video, digit - '0'};
        }
    }
    return std::nullopt;
}

std::optional<PlayChoice::Reward> ParseReward(std::string_view text) {
    if (text == "wear") {
        return PlayChoice::Reward::Wear;
    }
    if (text == "skip") {
        return PlayChoice::Reward::Skip;
    }
    return std::nullopt;
}

}  // namespace

std::string PlayChoice::Text() const {
    return reward == Reward::Wear ? KindText(*this) + RewardSeparator + "wear" : KindText(*this);
}

std::optional<PlayChoice> PlayChoice::Parse(std::string_view text) {
    if (const std::optional<Reward> reward = ParseReward(text)) {
        PlayChoice choice;
        choice.reward = *reward;
        return choice;
    }
    const size_t separator = text.find(RewardSeparator);
    std::optional<PlayChoice> choice = ParseKind(text.substr(0, separator));
    if (!choice || separator == std::string_view::npos) {
        return choice;
    }
    const std::optional<Reward> reward = ParseReward(text.substr(separator + 1));
    if (!reward) {
        return std::nullopt;
    }
    choice->reward = *reward;
    return choice;
}

}  // namespace app
