// The pictures the text renderer made last, kept so that a text it is asked for again comes out of
// memory instead of through SDL_ttf. A picture is found by everything that decides its pixels: the
// text, its style, the whole pixel size of each of its runs, the outline's width in pixels and
// the wrap width in whole pixels. So labels that show the same text alike (the same multiplier on
// two boards, the same pop-up number at each pick-up) share one rasterisation even where their
// scales differ in the last digits. Bounded by count and by bytes; the picture used longest ago
// goes first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/TextRenderer.h"

namespace engine::gfx {

struct TextBitmapKey {
    std::string text;
    TextStyle style;
    std::vector<int> runPixelSizes;
    int margin = 0;
    // Whole pixels; -1 for text that does not wrap.
    int wrapPixels = -1;

    bool operator==(const TextBitmapKey&) const = default;
};

class TextBitmapCache {
public:
    TextBitmapCache(size_t maxPictures, size_t maxBytes) : maxPictures_(maxPictures), maxBytes_(maxBytes) {}

    // The picture kept under the key, with its pixels; nothing when none is kept.
    std::optional<TextBitmap> Find(const TextBitmapKey& key);
    // Keeps the picture, letting go of the ones used longest ago while past either bound. A picture
    // larger than the byte bound is not kept.
    void Keep(TextBitmapKey key, const TextBitmap& bitmap);

    size_t Pictures() const { return entries_.size(); }
    size_t Bytes() const { return bytes_; }

private:
    struct Entry {
        TextBitmapKey key;
        TextBitmap bitmap;
        uint64_t lastUse = 0;
    };

    size_t maxPictures_;
    size_t maxBytes_;
    std::vector<Entry> entries_;
    size_t bytes_ = 0;
    uint64_t uses_ = 0;
};

}  // namespace engine::gfx
