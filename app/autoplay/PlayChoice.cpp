#include "app/autoplay/PlayChoice.h"

#include <fmt/format.h>

#include <utility>

namespace app {
namespace {

constexpr std::string_view VideoPrefix = "video:";
constexpr std::string_view ShopPrefix = "shop:";
constexpr std::string_view Joiner = "+";

constexpr std::pair<std::string_view, game::SkinRarity> ShopRarities[] = {
    {"common", game::SkinRarity::Common}, {"rare", game::SkinRarity::Rare}, {"epic", game::SkinRarity::Epic}};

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

}  // namespace

std::string PlayChoice::Text() const {
    if (shop) {
        for (const auto& [name, rarity] : ShopRarities) {
            if (rarity == *shop) {
                PlayChoice outcome = *this;
                outcome.shop.reset();
                return fmt::format("{}{}{}{}", ShopPrefix, name, Joiner, outcome.Text());
            }
        }
    }
    switch (kind) {
        case Kind::Plain:
            return "plain";
        case Kind::Video:
            return fmt::format("{}{}", VideoPrefix, multiplier);
        case Kind::Revive:
            return "revive";
        case Kind::Retry:
            return "retry";
    }
    return "plain";
}

std::optional<PlayChoice> PlayChoice::Parse(std::string_view text) {
    if (text.starts_with(ShopPrefix)) {
        const size_t joint = text.find(Joiner);
        const std::optional<game::SkinRarity> rarity = ParseShop(text.substr(0, joint));
        std::optional<PlayChoice> choice =
            joint == std::string_view::npos ? PlayChoice{} : Parse(text.substr(joint + Joiner.size()));
        // One visit at most, before the outcome.
        if (!rarity || !choice || choice->shop) {
            return std::nullopt;
        }
        choice->shop = rarity;
        return choice;
    }
    if (text == "plain") {
        return PlayChoice{Kind::Plain};
    }
    if (text == "revive") {
        return PlayChoice{Kind::Revive};
    }
    if (text == "retry") {
        return PlayChoice{Kind::Retry};
    }
    // The gauge pays x2 to x5.
    if (text.size() == VideoPrefix.size() + 1 && text.starts_with(VideoPrefix)) {
        const char digit = text.back();
        if (digit >= '2' && digit <= '5') {
            return PlayChoice{Kind::Video, digit - '0'};
        }
    }
    return std::nullopt;
}

}  // namespace app
