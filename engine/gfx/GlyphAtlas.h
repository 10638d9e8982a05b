// Finds room for the pictures of laid-out labels (rows of glyphs) in shared atlas pages, so that a
// whole interface draws its text from one or two textures instead of one per label. Pages are
// square and PageSize wide, except that a picture too large for one, or past half a page both
// ways, gets a page of its own size.
// Each page is a stack of shelves; a shelf keeps its free stretches, so that a label whose text
// changes (a counter) gets its old place back. Only the places are kept here; the caller owns the
// textures.
#pragma once

#include <map>
#include <optional>
#include <vector>

namespace engine::gfx {

class GlyphAtlas {
public:
    static constexpr int PageSize = 1024;

    // In pixels from the page's top-left corner.
    struct Slot {
        int page = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    // Nullopt for sizes below one pixel. Page ids are never reused.
    std::optional<Slot> Allocate(int width, int height);
    // Gives the place back; true when that left its page empty, which then goes.
    bool Release(const Slot& slot);

    // The size of a live page; (0, 0) for one that has gone.
    std::pair<int, int> PageDimensions(int page) const;
    int PageCount() const { return static_cast<int>(pages_.size()); }

private:
    struct Span {
        int x;
        int width;
    };
    struct Shelf {
        int y;
        int height;
        // Sorted by x, never touching one another.
        std::vector<Span> free;
    };
    struct Page {
        int width;
        int height;
        int bottom = 0;
        int slots = 0;
        std::vector<Shelf> shelves;
    };

    static std::optional<Slot> Place(Page& page, int width, int height);

    std::map<int, Page> pages_;
    int nextPage_ = 0;
};

}  // namespace engine::gfx
