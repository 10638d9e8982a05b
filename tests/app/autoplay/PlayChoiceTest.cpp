#include "app/autoplay/PlayChoice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace app {
namespace {

using Kind = PlayChoice::Kind;
using Reward = PlayChoice::Reward;
using Rarity = game::SkinRarity;

TEST(PlayChoiceTest, AWindowAnswerCombinesWithAGiftAnswerAndReadsBackAsWritten) {
    struct Case {
        const char* text;
        PlayChoice choice;
        // How a level line names it.
        const char* written;
    };
    const Case cases[] = {
        {"plain", {Kind::Plain, 0, Reward::Skip}, "plain"},
        {"video:4+wear", {Kind::Video, 4, Reward::Wear}, "video:4+wear"},
        {"revive+skip", {Kind::Revive, 0, Reward::Skip}, "revive"},
        {"wear", {Kind::Plain, 0, Reward::Wear}, "plain+wear"},
        {"skip", {Kind::Plain, 0, Reward::Skip}, "plain"},
        // A shop visit goes first; alone, the play takes the plain reward.
        {"shop:rare", {Kind::Plain, 0, Reward::Skip, Rarity::Rare}, "shop:rare+plain"},
        {"shop:epic+video:3+wear", {Kind::Video, 3, Reward::Wear, Rarity::Epic}, "shop:epic+video:3+wear"},
        {"shop:common+wear", {Kind::Plain, 0, Reward::Wear, Rarity::Common}, "shop:common+plain+wear"},
        // A settings visit goes before everything; alone, the play takes the plain reward.
        {"quiet", {Kind::Plain, 0, Reward::Skip, std::nullopt, false}, "quiet+plain"},
        {"loud+retry", {Kind::Retry, 0, Reward::Skip, std::nullopt, true}, "loud+retry"},
        {"quiet+shop:epic+video:2+wear",
         {Kind::Video, 2, Reward::Wear, Rarity::Epic, false},
         "quiet+shop:epic+video:2+wear"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<PlayChoice> parsed = PlayChoice::Parse(c.text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, c.choice);
        EXPECT_EQ(parsed->Text(), c.written);
        EXPECT_EQ(PlayChoice::Parse(parsed->Text()), parsed);
    }
}

TEST(PlayChoiceTest, RefusesWhatIsNotOneWindowAnswerAndAtMostOneGiftAnswerShopAndSettingsVisit) {
    for (const char* text : {"",
                             "+wear",
                             "plain+",
                             "wear+skip",
                             "plain+wear+skip",
                             "video:6+wear",
                             "retry+keep",
                             "Wear",
                             "skip+plain",
                             "shop:",
                             "shop:gold",
                             "shop:rare+",
                             "plain+shop:rare",
                             "shop:rare+shop:epic",
                             "Shop:rare",
                             "quiet+",
                             "quiet+loud",
                             "plain+quiet",
                             "shop:rare+quiet",
                             "Quiet",
                             "quietly"}) {
        EXPECT_FALSE(PlayChoice::Parse(text).has_value()) << text;
    }
}

}  // namespace
}  // namespace app
