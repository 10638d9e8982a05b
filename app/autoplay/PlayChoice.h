// What the autoplay bot is told to do with one level play when the windows ask: take the plain
// reward, stop the gauge on a multiplier and watch the video, die on purpose and revive by video,
// or die on purpose and retry; when the level wins a gift skin, wear it or skip it; and, before the
// run, whether to set vibration and sound in the settings window and whether to visit the skin
// shop and buy one skin of a rarity.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/frame/SkinRarity.h"

namespace app {

struct PlayChoice {
    enum class Kind { Plain, Video, Revive, Retry };
    // The answer in the skin reward window.
    enum class Reward { Skip, Wear };

    Kind kind = Kind::Plain;
    // For a video: the gauge's multiplier to stop on, 2 to 5.
    int multiplier = 0;
    // Skipping keeps the skins worn, as a play without a gift does.
    Reward reward = Reward::Skip;
    // Before the run: buy a random skin of this rarity in the shop, when the coins suffice and
    // one is still locked, and wear it.
    std::optional<game::SkinRarity> shop = std::nullopt;
    // Before the run, and before a shop visit: open the settings and switch vibration and sound
    // both to this (off for "quiet", on for "loud"), then close them.
    std::optional<bool> switchesOn = std::nullopt;

    // The bot dies on purpose in this play.
    bool SeeksDeath() const { return kind == Kind::Revive || kind == Kind::Retry; }
    // "plain", "video:4", "revive", "retry", followed by "+wear" when the gift is to be worn;
    // Parse reads the same words back, and also "+skip", and "wear" or "skip" alone for the plain
    // reward with that answer. A shop visit goes first, joined by a plus: "shop:rare+video:4+wear";
    // a visit alone ("shop:epic") plays plain. A settings visit goes before all, joined by a plus:
    // "quiet+shop:rare+plain", "loud+retry"; alone ("quiet") it plays plain.
    std::string Text() const;
    static std::optional<PlayChoice> Parse(std::string_view text);

    bool operator==(const PlayChoice&) const = default;
};

}  // namespace app
