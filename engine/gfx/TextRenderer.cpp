#include "engine/gfx/TextRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/gfx/Font.h"
#include "engine/gfx/RichText.h"
#include "engine/gfx/TextBitmapCache.h"

namespace engine::gfx {
namespace {

constexpr int MaxOutline = 64;
// Room for every text an interface and a level show at once, most of them small.
constexpr size_t PicturesKept = 64;
constexpr size_t PictureBytesKept = size_t{256} << 10;

int PixelSize(float size, float pixelsPerUnit) {
    return std::clamp(static_cast<int>(std::lround(size * pixelsPerUnit)), Font::MinPixelSize,
                      Font::MaxPixelSize);
}

// Lines break where a word's right edge, a whole number of pixels, passes the wrap width, so the
// width's whole pixels decide the breaks.
int WrapPixels(float wrapWidth) {
    if (!(wrapWidth > 0.0f)) {
        return -1;
    }
    return static_cast<int>(std::floor(std::min(wrapWidth, 1e9f)));
}

// A stretch of one run that lines can break around: a word, spaces, or a line break.
struct Token {
    enum class Kind { Word, Space, Break };
    Kind kind = Kind::Word;
    std::string text;
    // Points into the vector given to Tokenise, and is read again for colour and boldness while
    // drawing.
    const TextRun* run = nullptr;
    int pixelSize = 0;
    TTF_Font* face = nullptr;
    int width = 0;
    // A word that follows another with nothing between them (a colour change inside a word):
    // the two stay on one line.
    bool joined = false;
};

struct Line {
    // Tokens with their left edge in pixels from the line's start.
    std::vector<std::pair<const Token*, int>> items;
    // The face that gives an empty line its height.
    TTF_Font* fallback = nullptr;
    // Right edge of the last word. Spaces after it are not counted, so they do not shift centred
    // or right-aligned lines.
    int width = 0;
    int ascent = 0;
    int height = 0;
};

class Layout {
public:
    Layout(Font& font, float pixelsPerUnit, float wrapWidth)
        : font_(font), pixelsPerUnit_(pixelsPerUnit), wrapWidth_(wrapWidth) {}

    void Tokenise(const std::vector<TextRun>& runs) {
        for (const TextRun& run : runs) {
            const int pixelSize = PixelSize(run.size, pixelsPerUnit_);
            TTF_Font* face = font_.Face(pixelSize, run.bold, 0);
            if (!face) {
                continue;
            }
            if (!firstFace_) {
                firstFace_ = face;
            }
            const std::string_view text = run.text;
            size_t at = 0;
            while (at < text.size()) {
                const char c = text[at];
                if (c == '\r') {
                    ++at;
                    continue;
                }
                Token token;
                token.run = &run;
                token.pixelSize = pixelSize;
                token.face = face;
                size_t end = at + 1;
                if (c == '\n') {
                    token.kind = Token::Kind::Break;
                } else if (c == ' ') {
                    token.kind = Token::Kind::Space;
                    end = text.find_first_not_of(' ', at);
                } else {
                    end = text.find_first_of(" \n\r", at);
                    token.joined = !tokens_.empty() && tokens_.back().kind == Token::Kind::Word;
                }
                end = std::min(end, text.size());
                token.text = text.substr(at, end - at);
                if (token.kind != Token::Kind::Break) {
                    TTF_SizeUTF8(face, token.text.c_str(), &token.width, nullptr);
                }
                tokens_.push_back(std::move(token));
                at = end;
            }
        }
    }

    // Fills lines greedily from left to right. With a wrap width of 100, words of 60 and a space
    // of 10, the second word would end at 70 + 60 = 130 and so starts a new line at 0.
    std::vector<Line> Break() {
        std::vector<Line> lines(1);
        lines.back().fallback = firstFace_;
        int x = 0;
        bool wrappedStart = false;
        for (size_t i = 0; i < tokens_.size(); ++i) {
            const Token& token = tokens_[i];
            if (token.kind == Token::Kind::Break) {
                // An empty line between two breaks takes its height from the break's own face, and
                // a break at the very end of the text still adds a line.
                lines.emplace_back().fallback = token.face;
                x = 0;
                wrappedStart = false;
                continue;
            }
            if (token.kind == Token::Kind::Space) {
                if (!(wrappedStart && lines.back().items.empty())) {
                    lines.back().items.emplace_back(&token, x);
                    x += token.width;
                }
                continue;
            }
            // Joined words skip the wrap test, because the first word of the group was already
            // tested with the width of them all.
            if (!token.joined) {
                const int wordWidth = GlueWidth(i);
                // A wrap width of zero or less turns wrapping off. A word too wide for any line
                // stays where it is unless another word precedes it; otherwise it would leave a
                // line without words behind.
                if (wrapWidth_ > 0.0f && x + wordWidth > wrapWidth_ && HasWord(lines.back())) {
                    lines.emplace_back().fallback = token.face;
                    x = 0;
                    wrappedStart = true;
                }
            }
            lines.back().items.emplace_back(&token, x);
            x += token.width;
            // Set for words only, which is what keeps trailing spaces out of the line's width.
            lines.back().width = x;
        }
        for (Line& line : lines) {
            Measure(line);
        }
        return lines;
    }

private:
    // The width of the word starting at token `first` together with the words joined to it.
    int GlueWidth(size_t first) const {
        int width = tokens_[first].width;
        for (size_t i = first + 1; i < tokens_.size() && tokens_[i].joined; ++i) {
            width += tokens_[i].width;
        }
        return width;
    }

    static bool HasWord(const Line& line) {
        return std::any_of(line.items.begin(), line.items.end(),
                           [](const auto& item) { return item.first->kind == Token::Kind::Word; });
    }

    // Ascent and height are each the maximum over the line's faces, so words of mixed sizes fit
    // and can share a baseline. Spaces count as well, since they carry a face.
    static void Measure(Line& line) {
        auto take = [&line](TTF_Font* face) {
            line.ascent = std::max(line.ascent, TTF_FontAscent(face));
            line.height = std::max(line.height, TTF_FontLineSkip(face));
        };
        for (const auto& item : line.items) {
            take(item.first->face);
        }
        if (line.items.empty() && line.fallback) {
            take(line.fallback);
        }
    }

    Font& font_;
    float pixelsPerUnit_;
    float wrapWidth_;
    // Gives the first line its height when the text begins with a break.
    TTF_Font* firstFace_ = nullptr;
    std::vector<Token> tokens_;
};

// Lays `surface`'s coverage over the bitmap in `color`, its top-left corner at (left, top).
void Compose(TextBitmap& bitmap, SDL_Surface& surface, int left, int top, const Color& color) {
    SDL_Surface* readable = &surface;
    // The loop below reads whole 32-bit pixels, so other formats go through a converted copy,
    // which is freed at the end.
    if (surface.format->BytesPerPixel != 4) {
        readable = SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!readable) {
            return;
        }
    }
    const uint32_t alphaMask = readable->format->Amask;
    const int alphaShift = readable->format->Ashift;
    for (int y = 0; y < readable->h; ++y) {
        const int row = top + y;
        // Parts outside the bitmap are skipped: its sides are capped, and centring an outlined
        // word can move it past an edge.
        if (row < 0 || row >= bitmap.height) {
            continue;
        }
        // Rows are stepped by pitch in bytes, as SDL may pad them beyond the visible width.
        const auto* source = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(readable->pixels) +
                                                               y * readable->pitch);
        for (int x = 0; x < readable->w; ++x) {
            const int column = left + x;
            const uint32_t coverage = (source[x] & alphaMask) >> alphaShift;
            if (column < 0 || column >= bitmap.width || coverage == 0) {
                continue;
            }
            // Only the surface's alpha is used, as the glyph's coverage; the colour comes from the
            // caller.
            const float alpha = color.a * static_cast<float>(coverage) / 255.0f;
            uint8_t* target = &bitmap.pixels[(static_cast<size_t>(row) * bitmap.width + column) * 4];
            const float over[4] = {color.r * alpha, color.g * alpha, color.b * alpha, alpha};
            for (int c = 0; c < 4; ++c) {
                // Source-over blending on premultiplied values. Red 1.0 at alpha 0.25 over a
                // stored 100 gives 63.75 + 75 = 138.75, kept as 139.
                const float blended = over[c] * 255.0f + static_cast<float>(target[c]) * (1.0f - alpha);
                target[c] = static_cast<uint8_t>(std::clamp(std::lround(blended), 0L, 255L));
            }
        }
    }
    if (readable != &surface) {
        SDL_FreeSurface(readable);
    }
}

// Draws `text` with its top-left corner at (left, top). Outlined faces give larger pictures than
// plain ones; with `centreOn` set they are centred on where the plain face's picture would be.
void Draw(TextBitmap& bitmap, TTF_Font* face, const std::string& text, int left, int top, const Color& color,
          TTF_Font* centreOn = nullptr) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
        return;
    }
    if (centreOn) {
        int plainWidth = 0;
        int plainHeight = 0;
        TTF_SizeUTF8(centreOn, text.c_str(), &plainWidth, &plainHeight);
        // An outlined picture 26 wide against a plain one of 20 moves 3 pixels left, so the
        // outline sticks out evenly on both sides.
        left -= (surface->w - plainWidth) / 2;
        top -= (surface->h - plainHeight) / 2;
    }
    Compose(bitmap, *surface, left, top, color);
    SDL_FreeSurface(surface);
}

}  // namespace

// Points outside the bitmap read as fully transparent.
std::array<uint8_t, 4> TextBitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return {0, 0, 0, 0};
    }
    const size_t offset = (static_cast<size_t>(y) * width + x) * 4;
    return {pixels[offset], pixels[offset + 1], pixels[offset + 2], pixels[offset + 3]};
}

std::unique_ptr<TextRenderer> TextRenderer::Create(const std::string& fontRequest, std::string& error) {
    std::unique_ptr<Font> font = Font::Open(fontRequest, error);
    if (!font) {
        return nullptr;
    }
    return std::unique_ptr<TextRenderer>(new TextRenderer(std::move(font)));
}

TextRenderer::TextRenderer(std::unique_ptr<Font> font)
    : font_(std::move(font)), pictures_(std::make_unique<TextBitmapCache>(PicturesKept, PictureBytesKept)) {}

TextRenderer::~TextRenderer() = default;

TextBitmap TextRenderer::Render(std::string_view text, const TextStyle& style, float pixelsPerUnit,
                                float wrapWidth) {
    TextBitmap bitmap;
    if (!std::isfinite(style.fontSize) || style.fontSize <= 0.0f || !std::isfinite(pixelsPerUnit) ||
        pixelsPerUnit <= 0.0f) {
        return bitmap;
    }
    const std::vector<TextRun> runs = ParseRichText(text, style.richText, style.fontSize, style.bold);
    if (runs.empty()) {
        return bitmap;
    }
    float largest = 0.0f;
    for (const TextRun& run : runs) {
        largest = std::max(largest, run.size);
    }
    bitmap.pixelsPerUnit = std::min(pixelsPerUnit, static_cast<float>(Font::MaxPixelSize) / largest);
    if (std::isfinite(style.outlineWidth) && style.outlineWidth > 0.0f) {
        bitmap.margin = std::clamp(static_cast<int>(std::lround(style.outlineWidth * bitmap.pixelsPerUnit)),
                                   1, MaxOutline);
    }
    // Pixel scale shrinks with the text, so the wrap width in pixels does too.
    wrapWidth *= bitmap.pixelsPerUnit / pixelsPerUnit;

    TextBitmapKey key{std::string(text), style, {}, bitmap.margin, WrapPixels(wrapWidth)};
    for (const TextRun& run : runs) {
        key.runPixelSizes.push_back(PixelSize(run.size, bitmap.pixelsPerUnit));
    }
    if (std::optional<TextBitmap> kept = pictures_->Find(key)) {
        kept->pixelsPerUnit = bitmap.pixelsPerUnit;
        return std::move(*kept);
    }
    rasterisations_.fetch_add(1, std::memory_order_relaxed);

    font_->Trim(FacesKept);
    Layout layout(*font_, bitmap.pixelsPerUnit, wrapWidth);
    layout.Tokenise(runs);
    const std::vector<Line> lines = layout.Break();

    int blockWidth = 0;
    int blockHeight = 0;
    for (const Line& line : lines) {
        blockWidth = std::max(blockWidth, line.width);
        blockHeight += line.height;
    }
    if (blockWidth == 0) {
        pictures_->Keep(std::move(key), bitmap);
        return bitmap;
    }
    bitmap.width = std::min(blockWidth + 2 * bitmap.margin, TextBitmap::MaxSide);
    bitmap.height = std::min(blockHeight + 2 * bitmap.margin, TextBitmap::MaxSide);
    bitmap.pixels.assign(static_cast<size_t>(bitmap.width) * bitmap.height * 4, 0);

    const float across = AlignmentFactors(style.alignment).x;
    // The outline of every glyph goes down first, so that no outline covers a neighbour's fill.
    for (const bool outlinePass : {true, false}) {
        if (outlinePass && bitmap.margin == 0) {
            continue;
        }
        int top = bitmap.margin;
        for (const Line& line : lines) {
            const int lineLeft =
                bitmap.margin +
                static_cast<int>(std::lround(static_cast<float>(blockWidth - line.width) * across));
            for (const auto& [token, x] : line.items) {
                if (token->kind != Token::Kind::Word) {
                    continue;
                }
                const int left = lineLeft + x;
                const int glyphTop = top + line.ascent - TTF_FontAscent(token->face);
                if (!outlinePass) {
                    Draw(bitmap, token->face, token->text, left, glyphTop,
                         token->run->color.value_or(style.color));
                    continue;
                }
                TTF_Font* outlined = font_->Face(token->pixelSize, token->run->bold, bitmap.margin);
                if (!outlined) {
                    continue;
                }
                Draw(bitmap, outlined, token->text, left, glyphTop, style.outlineColor, token->face);
            }
            top += line.height;
        }
    }
    pictures_->Keep(std::move(key), bitmap);
    return bitmap;
}

}  // namespace engine::gfx
