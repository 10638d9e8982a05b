// What the autoplay bot is told to do with one level play when the windows ask: take the plain
// reward, stop the gauge on a multiplier and watch the video, die on purpose and revive by video,
// or die on purpose and retry; and, before the run, whether to visit the skin shop and buy one
// skin of a rarity.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/frame/SkinRarity.h"

namespace app {

struct PlayChoice {
    enum class Kind { Plain, Video, Revive, Retry };

    Kind kind = Kind::Plain;
    // For a video: the gauge's multiplier to stop on, 2 to 5.
    int multiplier = 0;
    // Before the run: buy a random skin of this rarity in the shop, when the coins suffice and
    // one is still locked, and wear it.
    std::optional<game::SkinRarity> shop = std::nullopt;

    // The bot dies on purpose in this play.
    bool SeeksDeath() const { return kind == Kind::Revive || kind == Kind::Retry; }
    // "plain", "video:4", "revive", "retry", each with an optional shop visit before it joined by
    // a plus: "shop:rare+video:4"; a visit alone ("shop:epic") plays plain. Parse reads the same
    // words back.
    std::string Text() const;
    static std::optional<PlayChoice> Parse(std::string_view text);

    bool operator==(const PlayChoice&) const = default;
};

}  // namespace app
