/*
 * Splits label text into styled runs in one pass from left to right. ParseRichText finds each '<'
 * and offers the text up to a nearby '>' to the Parser, whose stacks of colours and sizes and
 * count of open bold tags make up the current style. Append stamps that style on plain text and
 * extends the last run when the style is the same. The text before a tag has to be appended before
 * Apply changes the style; a refused tag simply stays in the pending text.
 */
#include "engine/gfx/RichText.h"

#include <charconv>
#include <cmath>

namespace engine::gfx {
namespace {

// Longer than any tag this markup knows, so a stray '<' never makes the parser read far ahead.
constexpr size_t LongestTag = 24;

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view value) {
    if (value.empty() || value[0] != '#' || (value.size() != 7 && value.size() != 9)) {
        return std::nullopt;
    }
    // Alpha starts opaque for the form without it.
    int bytes[4] = {0, 0, 0, 255};
    for (size_t i = 1; i < value.size(); i += 2) {
        const std::optional<int> high = HexDigit(value[i]);
        const std::optional<int> low = HexDigit(value[i + 1]);
        if (!high || !low) {
            return std::nullopt;
        }
        // The index runs 1, 3, 5, 7 and so fills bytes 0 to 3; the length check above guarantees
        // the second digit. \"#FF8000\" gives 255, 128, 0 and alpha 255.
        bytes[i / 2] = *high * 16 + *low;
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::optional<float> ParseSize(std::string_view value) {
    float size = 0.0f;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The number must use up the whole value, so \"12px\" is refused. The finite test is needed
    // because from_chars also accepts \"inf\" and \"nan\".
    if (error != std::errc{} || end != value.data() + value.size() || !std::isfinite(size) || size <= 0.0f) {
        return std::nullopt;
    }
    return size;
}

// Strips the name and hands the rest to `read`, whose optional type is also the result, so one
// helper serves colours and sizes. An empty rest, as in \"color=\", is left for `read` to refuse.
template <class Read>
auto Value(std::string_view tag, std::string_view name, Read read) -> decltype(read(tag)) {
    if (!tag.starts_with(name)) {
        return std::nullopt;
    }
    return read(tag.substr(name.size()));
}

// Colour, size and bold are tracked apart from one another, so tags of different kinds may
// overlap: in <b><size=20></b></size> each close ends its own kind.
class Parser {
public:
    Parser(float fontSize, bool bold) : fontSize_(fontSize), bold_(bold) {}

    // True when `tag` (the text between '<' and '>') is markup, which has then been applied.
    bool Apply(std::string_view tag) {
        if (tag == "b") {
            ++boldDepth_;
        } else if (tag == "/b" && boldDepth_ > 0) {
            --boldDepth_;
        } else if (tag == "/color" && !colors_.empty()) {
            colors_.pop_back();
        } else if (tag == "/size" && !sizes_.empty()) {
            sizes_.pop_back();
        } else if (const std::optional<Color> color = Value(tag, "color=", ParseColor)) {
            colors_.push_back(*color);
        } else if (const std::optional<float> size = Value(tag, "size=", ParseSize)) {
            sizes_.push_back(*size);
        } else {
            // A closing tag with nothing open also lands here, having failed its own test and
            // matched neither value form.
            return false;
        }
        return true;
    }

    void Append(std::string_view text) {
        // Two adjacent tags have no text between them and must not leave an empty run.
        if (text.empty()) {
            return;
        }
        TextRun style;
        style.color = colors_.empty() ? std::nullopt : std::optional<Color>(colors_.back());
        style.size = sizes_.empty() ? fontSize_ : sizes_.back();
        style.bold = bold_ || boldDepth_ > 0;
        if (runs_.empty() || runs_.back().color != style.color || runs_.back().size != style.size ||
            runs_.back().bold != style.bold) {
            runs_.push_back(std::move(style));
        }
        // Reached with either the new run or the matching last one at the back.
        runs_.back().text.append(text);
    }

    std::vector<TextRun> Take() { return std::move(runs_); }

private:
    float fontSize_;
    bool bold_;
    int boldDepth_ = 0;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, bool markup, float fontSize, bool bold) {
    Parser parser(fontSize, bold);
    if (!markup) {
        parser.Append(text);
        return parser.Take();
    }
    // Everything before plainStart has been appended; `at` is where the search goes on.
    size_t plainStart = 0;
    size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        // The position counts from just after the '<', and the '>' itself must fall within the
        // window.
        const size_t close = text.substr(at + 1, LongestTag).find('>');
        if (close != std::string_view::npos) {
            // The text before a tag takes the style in force before it; runs of one style merge,
            // so a '<' that turns out to be text costs nothing.
            parser.Append(text.substr(plainStart, at - plainStart));
            // If the tag is refused, its '<' is now the start of the pending text and is shown.
            plainStart = at;
            if (parser.Apply(text.substr(at + 1, close))) {
                // In \"a<b>c\" the '<' is at 1 and `close` is 1, so the scan resumes at 4, on the
                // 'c'.
                at += close + 2;
                plainStart = at;
                continue;
            }
        }
        // Moves just past the '<', so that a real tag right behind it is still found: \"<<b>\"
        // shows one '<' and turns bold on.
        ++at;
    }
    parser.Append(text.substr(plainStart));
    return parser.Take();
}

}  // namespace engine::gfx
