#include <gmock/gmock.h>

#include "engine/gfx/RichText.h"

namespace engine::gfx {
namespace {

constexpr Color Red = Color::FromBytes(255, 0, 0);
constexpr Color HalfBlue = Color::FromBytes(0, 0, 255, 128);

TextRun Span(std::string text, std::optional<Color> color = std::nullopt, float size = 40.0f,
             bool bold = false) {
    return {std::move(text), color, size, bold};
}

struct Case {
    const char* text;
    std::vector<TextRun> runs;
};

TEST(TextMarkupTest, TagsStyleTheirSpansAndNest) {
    const Case cases[] = {
        {"plain", {Span("plain")}},
        {"", {}},
        {"a<color=#FF0000>red</color>b", {Span("a"), Span("red", Red), Span("b")}},
        {"<color=#0000ff80>x</color>", {Span("x", HalfBlue)}},
        {"<size=80>big</size>", {Span("big", std::nullopt, 80.0f)}},
        {"<size=12.5>s</size>", {Span("s", std::nullopt, 12.5f)}},
        {"<b>bold</b> not", {Span("bold", std::nullopt, 40.0f, true), Span(" not")}},
        // Nested: the inner colour wins, and the outer one comes back after it.
        {"<color=#ff0000>r<color=#0000ff80>b</color>r</color>",
         {Span("r", Red), Span("b", HalfBlue), Span("r", Red)}},
        {"<b><size=60><color=#ff0000>all</color></size></b>", {Span("all", Red, 60.0f, true)}},
        // Each kind closes its own, even when closed out of order.
        {"<b><color=#ff0000>x</b>y</color>", {Span("x", Red, 40.0f, true), Span("y", Red)}},
        // Left open: the style runs to the end.
        {"<b>open", {Span("open", std::nullopt, 40.0f, true)}},
        // Tags that change nothing leave one run.
        {"a<b></b>b", {Span("ab")}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseRichText(c.text, true, 40.0f, false), c.runs) << c.text;
    }
}

TEST(TextMarkupTest, WhatIsNotMarkupShowsAsItStands) {
    const char* const texts[] = {
        "1 < 2 > 0",
        "<i>italic</i>",
        "<color=red>x</color>",
        "<color=#ff00>x",
        "<color=#gg0000>x",
        "<size=0>x",
        "<size=-3>x",
        "<size=big>x",
        "</b>x",
        "</color></size>",
        "<b",
        "a<",
        "<<>>",
        "<size=1e999>x",
        "<size=nan>x",
        "<color=#ff0000ff00>x",
    };
    for (const char* text : texts) {
        EXPECT_EQ(ParseRichText(text, true, 40.0f, false), std::vector<TextRun>{Span(text)}) << text;
    }
}

TEST(TextMarkupTest, MarkupOffOrBaseStyleApply) {
    EXPECT_EQ(ParseRichText("<b>x</b>", false, 40.0f, false), std::vector<TextRun>{Span("<b>x</b>")});
    // A bold label stays bold inside and outside <b>, so the runs merge.
    EXPECT_EQ(ParseRichText("a<b>b</b>", true, 30.0f, true),
              std::vector<TextRun>{Span("ab", std::nullopt, 30.0f, true)});
    // A tag in a broken UTF-8 sequence is still found, and the bytes around it are kept.
    EXPECT_EQ(ParseRichText("\xE2\x82<b>\xAC", true, 40.0f, false),
              (std::vector<TextRun>{Span("\xE2\x82"), Span("\xAC", std::nullopt, 40.0f, true)}));
}

}  // namespace
}  // namespace engine::gfx
