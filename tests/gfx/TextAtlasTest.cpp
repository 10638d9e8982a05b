#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx/GlyphAtlas.h"

namespace engine::gfx {
namespace {

using Slot = GlyphAtlas::Slot;

bool Overlap(const Slot& a, const Slot& b) {
    return a.page == b.page && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

TEST(GlyphAtlasTest, AnInterfaceWorthOfLabelsSharesOnePageWithoutOverlap) {
    GlyphAtlas atlas;
    std::vector<Slot> slots;
    // Labels of a busy screen at 1080 x 1920: widths and line heights of many sizes.
    for (int i = 0; i < 80; ++i) {
        const std::optional<Slot> slot = atlas.Allocate(60 + (i * 37) % 240, 24 + (i * 13) % 36);
        ASSERT_TRUE(slot);
        slots.push_back(*slot);
    }
    EXPECT_EQ(atlas.PageCount(), 1);
    for (size_t i = 0; i < slots.size(); ++i) {
        EXPECT_GE(slots[i].x, 0);
        EXPECT_GE(slots[i].y, 0);
        EXPECT_LE(slots[i].x + slots[i].width, GlyphAtlas::PageSize);
        EXPECT_LE(slots[i].y + slots[i].height, GlyphAtlas::PageSize);
        for (size_t j = i + 1; j < slots.size(); ++j) {
            EXPECT_FALSE(Overlap(slots[i], slots[j])) << i << " and " << j;
        }
    }
}

TEST(GlyphAtlasTest, ReleasedPlacesAreReusedAndMergeWithTheirNeighbours) {
    GlyphAtlas atlas;
    const Slot a = *atlas.Allocate(100, 40);
    const Slot b = *atlas.Allocate(100, 40);
    const Slot c = *atlas.Allocate(100, 40);
    ASSERT_EQ(a.y, b.y);
    ASSERT_EQ(b.y, c.y);

    // A counter going from "9" to "10": the new picture takes the old one's place.
    EXPECT_FALSE(atlas.Release(b));
    const Slot again = *atlas.Allocate(90, 38);
    EXPECT_EQ(again.x, b.x);
    EXPECT_EQ(again.y, b.y);

    // Two freed neighbours make one stretch wide enough for both.
    atlas.Release(again);
    atlas.Release(a);
    const Slot wide = *atlas.Allocate(200, 40);
    EXPECT_EQ(wide.x, a.x);
    EXPECT_EQ(wide.y, a.y);
    EXPECT_FALSE(Overlap(wide, c));

    // A much shorter picture starts a shelf of its own rather than wasting a tall one.
    atlas.Release(wide);
    const Slot small = *atlas.Allocate(50, 10);
    EXPECT_NE(small.y, a.y);
}

TEST(GlyphAtlasTest, PagesComeAndGoWithWhatTheyHold) {
    GlyphAtlas atlas;
    EXPECT_FALSE(atlas.Allocate(0, 10));
    EXPECT_FALSE(atlas.Allocate(10, -1));

    const Slot shared = *atlas.Allocate(100, 40);
    // Too large for a shared page, or past half of one both ways (no room would be left beside or
    // under it): a page of its own, exactly its size, that nothing else joins.
    const std::pair<int, int> ownPages[] = {{GlyphAtlas::PageSize + 500, 60},
                                            {GlyphAtlas::PageSize / 2 + 1, GlyphAtlas::PageSize / 2 + 1}};
    for (const auto& [width, height] : ownPages) {
        const Slot own = *atlas.Allocate(width, height);
        EXPECT_NE(own.page, shared.page) << width << " x " << height;
        EXPECT_EQ(atlas.PageDimensions(own.page), std::make_pair(width, height));
        EXPECT_EQ(atlas.Allocate(10, 10)->page, shared.page);

        EXPECT_TRUE(atlas.Release(own));
        EXPECT_EQ(atlas.PageDimensions(own.page), std::make_pair(0, 0));
        EXPECT_EQ(atlas.PageCount(), 1);
    }
    // Past half a page one way only still shares.
    EXPECT_EQ(atlas.Allocate(GlyphAtlas::PageSize - 100, 40)->page, shared.page);
    EXPECT_EQ(atlas.Allocate(40, GlyphAtlas::PageSize / 2 + 1)->page, shared.page);

    // A full page sends pictures to a new one.
    GlyphAtlas full;
    const Slot first = *full.Allocate(GlyphAtlas::PageSize, GlyphAtlas::PageSize);
    const Slot second = *full.Allocate(10, 10);
    EXPECT_NE(first.page, second.page);
    EXPECT_TRUE(full.Release(first));
    EXPECT_EQ(full.PageCount(), 1);
}

}  // namespace
}  // namespace engine::gfx
