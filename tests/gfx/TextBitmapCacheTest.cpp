#include <gtest/gtest.h>

#include "engine/gfx/TextBitmapCache.h"

namespace engine::gfx {
namespace {

TextBitmap Picture(int width, uint8_t value) {
    return {width, 1, std::vector<uint8_t>(static_cast<size_t>(width) * 4, value), 1.0f, 0};
}

TextBitmapKey Key(const char* text) {
    return {text, {}, {48}, 0, -1};
}

TEST(TextBitmapCacheTest, KeepsWithinItsBoundsLettingThePictureUsedLongestAgoGo) {
    TextBitmapCache cache(2, 64);
    cache.Keep(Key("a"), Picture(2, 1));
    cache.Keep(Key("b"), Picture(2, 2));
    ASSERT_TRUE(cache.Find(Key("a")));
    // Past the count: "b" was used longest ago.
    cache.Keep(Key("c"), Picture(2, 3));
    EXPECT_FALSE(cache.Find(Key("b")));
    ASSERT_TRUE(cache.Find(Key("a")));
    EXPECT_EQ(cache.Find(Key("a"))->pixels, Picture(2, 1).pixels);
    EXPECT_TRUE(cache.Find(Key("c")));

    // Past the bytes: 8 + 8 + 48 is 64, more goes.
    cache.Keep(Key("wide"), Picture(12, 4));
    EXPECT_LE(cache.Bytes(), 64u);
    EXPECT_TRUE(cache.Find(Key("wide")));
    // A picture larger than all the room is not kept, and keeps what is.
    cache.Keep(Key("huge"), Picture(17, 5));
    EXPECT_FALSE(cache.Find(Key("huge")));
    EXPECT_TRUE(cache.Find(Key("wide")));

    // Any part of the key tells pictures apart.
    TextBitmapKey wrapped = Key("wide");
    wrapped.wrapPixels = 10;
    EXPECT_FALSE(cache.Find(wrapped));
}

}  // namespace
}  // namespace engine::gfx
