#include "engine/gfx/TextBitmapCache.h"

#include <algorithm>

namespace engine::gfx {

std::optional<TextBitmap> TextBitmapCache::Find(const TextBitmapKey& key) {
    for (Entry& entry : entries_) {
        if (entry.key == key) {
            entry.lastUse = ++uses_;
            return entry.bitmap;
        }
    }
    return std::nullopt;
}

void TextBitmapCache::Keep(TextBitmapKey key, const TextBitmap& bitmap) {
    const size_t bytes = bitmap.pixels.size();
    if (bytes > maxBytes_ || maxPictures_ == 0) {
        return;
    }
    while (!entries_.empty() && (entries_.size() >= maxPictures_ || bytes_ + bytes > maxBytes_)) {
        const auto oldest =
            std::min_element(entries_.begin(), entries_.end(),
                             [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
        bytes_ -= oldest->bitmap.pixels.size();
        entries_.erase(oldest);
    }
    entries_.push_back({std::move(key), bitmap, ++uses_});
    bytes_ += bytes;
}

}  // namespace engine::gfx
