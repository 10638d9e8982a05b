// Lays a text label's text out and rasterises it into a bitmap with SDL_ttf: UTF-8, the rich-text
// markup of RichText.h, words wrapped at a width, lines aligned, and an outline drawn under every
// glyph. What comes out is drawn as one textured quad, so a label that does not change is never
// laid out again.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Alignment.h"

namespace engine::gfx {

class Font;
class TextBitmapCache;

struct TextStyle {
    // In the label's units.
    float fontSize = 48.0f;
    // Of the text that no <color> tag colours.
    Color color = Color::White();
    bool bold = false;
    bool richText = true;
    Color outlineColor = Color::Black();
    // In the label's units; 0 draws no outline.
    float outlineWidth = 0.0f;
    // Only the horizontal part matters here: where each line sits across the widest one.
    Alignment alignment = Alignment::MiddleCenter;

    bool operator==(const TextStyle&) const = default;
};

// Premultiplied RGBA, rows from the top.
struct TextBitmap {
    static constexpr int MaxSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    // The scale the text was laid out at: pixels per label unit. Lower than asked when the largest
    // text would have gone past the font's largest face.
    float pixelsPerUnit = 1.0f;
    // The outline reaches this many pixels past the text on every side; the bitmap includes it.
    int margin = 0;

    bool Empty() const { return width == 0 || height == 0; }
    // Premultiplied components, 0 to 255; (0, 0) is the top-left pixel.
    std::array<uint8_t, 4> At(int x, int y) const;
};

class TextRenderer {
public:
    // Faces kept open between texts: enough for every size an interface shows at once, with room
    // for a label growing in a tween.
    static constexpr size_t FacesKept = 16;

    // Null with the reason in `error` when the font (a path or a fontconfig pattern) cannot be had.
    static std::unique_ptr<TextRenderer> Create(const std::string& fontRequest, std::string& error);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    const Font& GetFont() const { return *font_; }

    // The text at `pixelsPerUnit`, wrapped between words to lines of at most `wrapWidth` pixels (0
    // or less does not wrap; a word longer than a line keeps its line to itself). Lines also break
    // at '\n'. Sides past TextBitmap::MaxSide are cut off. Empty for text with nothing to show. A
    // text asked for again with the same pixels to show comes from the pictures made last
    // (TextBitmapCache.h).
    TextBitmap Render(std::string_view text, const TextStyle& style, float pixelsPerUnit, float wrapWidth);
    // Texts rasterised by every text renderer of the process so far, for the benchmarks; pictures
    // found among those made last do not count.
    static int64_t Rasterisations() { return rasterisations_.load(std::memory_order_relaxed); }

private:
    explicit TextRenderer(std::unique_ptr<Font> font);

    std::unique_ptr<Font> font_;
    std::unique_ptr<TextBitmapCache> pictures_;
    static inline std::atomic<int64_t> rasterisations_{0};
};

}  // namespace engine::gfx
