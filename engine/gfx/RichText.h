// Text labels' markup: <color=#RRGGBB> or <color=#RRGGBBAA>, <size=N> and <b>, each closed by its
// own </color>, </size> or </b>, nested to any depth. Text is split into runs that share one style.
// A tag that is not one of these, or is malformed, or closes nothing, is shown as it stands, so a
// typo in a term shows up on screen rather than swallowing the text after it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::gfx {

struct TextRun {
    std::string text;
    // Unset where the label's own colour applies.
    std::optional<Color> color;
    // In the label's units; the label's font size where no <size> applies.
    float size = 0.0f;
    bool bold = false;

    bool operator==(const TextRun&) const = default;
};

// Runs of `text` with the label's font size and bold as the base style. Without markup the whole
// text is one run. Adjacent runs always differ in style; empty text gives no runs.
std::vector<TextRun> ParseRichText(std::string_view text, bool markup, float fontSize, bool bold);

}  // namespace engine::gfx
