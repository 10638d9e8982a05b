#include "app/autoplay/PlayChoice.h"

#include <fmt/format.h>

#include <utility>

namespace app {
namespace {

constexpr std::string_view VideoPrefix = "video:";
constexpr char RewardSeparator = '+';
constexpr std::string_view ShopPrefix = "shop:";
constexpr std::string_view SwitchesOff = "quiet";
constexpr std::string_view SwitchesOn = "loud";

constexpr std::pair<std::string_view, game::SkinRarity> ShopRarities[] = {
    {"common", game::SkinRarity::Common}, {"rare", game::SkinRarity::Rare}, {"epic", game::SkinRarity::Epic}};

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

std::optional<game::SkinRarity> ParseShop(std::string_view text) {
    if (!text.starts_with(ShopPrefix)) {
        return std::nullopt;
    }
    text.remove_prefix(ShopPrefix.size());
    for (const auto& [name, rarity] : ShopRarities) {
        if (text == name) {
            return rarity;
        }
    }
    return std::nullopt;
}

std::string ShopText(game::SkinRarity shop) {
    for (const auto& [name, rarity] : ShopRarities) {
        if (rarity == shop) {
            return fmt::format("{}{}{}", ShopPrefix, name, RewardSeparator);
        }
    }
    return {};
}

}  // namespace

std::string PlayChoice::Text() const {
    const std::string windows =
        reward == Reward::Wear ? KindText(*this) + RewardSeparator + "wear" : KindText(*this);
    const std::string visits = shop ? ShopText(*shop) + windows : windows;
    if (!switchesOn) {
        return visits;
    }
    return fmt::format("{}{}{}", *switchesOn ? SwitchesOn : SwitchesOff, RewardSeparator, visits);
}

std::optional<PlayChoice> PlayChoice::Parse(std::string_view text) {
    const size_t first = text.find(RewardSeparator);
    const std::string_view head = text.substr(0, first);
    if (head == SwitchesOff || head == SwitchesOn) {
        std::optional<PlayChoice> choice =
            first == std::string_view::npos ? PlayChoice{} : Parse(text.substr(first + 1));
        // One settings visit at most, before the rest.
        if (!choice || choice->switchesOn) {
            return std::nullopt;
        }
        choice->switchesOn = head == SwitchesOn;
        return choice;
    }
    if (text.starts_with(ShopPrefix)) {
        const size_t joint = text.find(RewardSeparator);
        const std::optional<game::SkinRarity> rarity = ParseShop(text.substr(0, joint));
        std::optional<PlayChoice> choice =
            joint == std::string_view::npos ? PlayChoice{} : Parse(text.substr(joint + 1));
        // One visit at most, before the rest.
        if (!rarity || !choice || choice->shop || choice->switchesOn) {
            return std::nullopt;
        }
        choice->shop = rarity;
        return choice;
    }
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
