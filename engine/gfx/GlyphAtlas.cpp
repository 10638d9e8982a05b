#include "engine/gfx/GlyphAtlas.h"

#include <algorithm>

namespace engine::gfx {
namespace {

// A picture may sit on a shelf this much taller than itself; past it, a new shelf wastes less.
int TallestShelfFor(int height) {
    // A height of 20 allows 20 + 5 + 2 = 27. The flat 2 leaves slack for tiny heights, where the
    // quarter rounds to nothing: 3 allows 5.
    return height + height / 4 + 2;
}

}  // namespace

std::optional<GlyphAtlas::Slot> GlyphAtlas::Allocate(int width, int height) {
    if (width < 1 || height < 1) {
        return std::nullopt;
    }
    // A picture past half a page both ways leaves no room beside or under it (a world label close
    // to the camera): a page just its size wastes none, and goes with it.
    const bool sharesPage =
        width <= PageSize && height <= PageSize && (width <= PageSize / 2 || height <= PageSize / 2);
    if (sharesPage) {
        for (auto& [id, page] : pages_) {
            if (page.width == PageSize && page.height == PageSize) {
                if (std::optional<Slot> slot = Place(page, width, height)) {
                    slot->page = id;
                    return slot;
                }
            }
        }
    }
    const int id = nextPage_++;
    Page& page = pages_
                     .emplace(id, Page{.width = sharesPage ? PageSize : width,
                                       .height = sharesPage ? PageSize : height,
                                       .shelves = {}})
                     .first->second;
    std::optional<Slot> slot = Place(page, width, height);
    slot->page = id;
    return slot;
}

std::optional<GlyphAtlas::Slot> GlyphAtlas::Place(Page& page, int width, int height) {
    // The lowest shelf that is tall enough without being far too tall, on its first stretch wide
    // enough.
    Shelf* best = nullptr;
    size_t bestSpan = 0;
    for (Shelf& shelf : page.shelves) {
        if (shelf.height < height || shelf.height > TallestShelfFor(height) ||
            (best && shelf.height >= best->height)) {
            continue;
        }
        for (size_t i = 0; i < shelf.free.size(); ++i) {
            if (shelf.free[i].width >= width) {
                best = &shelf;
                bestSpan = i;
                break;
            }
        }
    }
    if (!best) {
        // The bottom is the first row no shelf has taken: with it at 1000 in a page 1024 high, a
        // picture 30 high is refused.
        if (page.bottom + height > page.height || width > page.width) {
            return std::nullopt;
        }
        page.shelves.push_back({page.bottom, height, {{0, page.width}}});
        page.bottom += height;
        // Taken only after push_back, which may move the shelves in memory.
        best = &page.shelves.back();
        bestSpan = 0;
    }
    Span& span = best->free[bestSpan];
    const Slot slot{0, span.x, best->y, width, height};
    span.x += width;
    span.width -= width;
    // Cutting from the left keeps the stretches sorted. A used-up one must go, or Release would no
    // longer see a single full-width stretch on an empty shelf.
    if (span.width == 0) {
        best->free.erase(best->free.begin() + static_cast<std::ptrdiff_t>(bestSpan));
    }
    ++page.slots;
    return slot;
}

bool GlyphAtlas::Release(const Slot& slot) {
    const auto pageIt = pages_.find(slot.page);
    if (pageIt == pages_.end()) {
        return false;
    }
    Page& page = pageIt->second;
    const auto shelf = std::find_if(page.shelves.begin(), page.shelves.end(),
                                    [&](const Shelf& candidate) { return candidate.y == slot.y; });
    if (shelf == page.shelves.end()) {
        return false;
    }
    auto& free = shelf->free;
    const auto at = std::lower_bound(free.begin(), free.end(), slot.x,
                                     [](const Span& span, int x) { return span.x < x; });
    // With {0, 100} and {150, 874} free, releasing x 100, width 50 first joins the right neighbour
    // into {100, 924}, then the left one into {0, 1024}.
    auto inserted = free.insert(at, Span{slot.x, slot.width});
    if (const auto next = std::next(inserted);
        next != free.end() && inserted->x + inserted->width == next->x) {
        inserted->width += next->width;
        free.erase(next);
    }
    if (inserted != free.begin()) {
        if (const auto previous = std::prev(inserted); previous->x + previous->width == inserted->x) {
            previous->width += inserted->width;
            free.erase(inserted);
        }
    }
    // Empty shelves at the top of the stack go back to the page, for shelves of any height.
    while (!page.shelves.empty() && page.shelves.back().free.size() == 1 &&
           page.shelves.back().free.front().width == page.width) {
        // An empty shelf with a used one after it stays, because the page records just one
        // boundary between used and unused rows.
        page.bottom = page.shelves.back().y;
        page.shelves.pop_back();
    }
    if (--page.slots > 0) {
        return false;
    }
    pages_.erase(pageIt);
    return true;
}

std::pair<int, int> GlyphAtlas::PageDimensions(int page) const {
    const auto it = pages_.find(page);
    return it == pages_.end() ? std::pair{0, 0} : std::pair{it->second.width, it->second.height};
}

}  // namespace engine::gfx
