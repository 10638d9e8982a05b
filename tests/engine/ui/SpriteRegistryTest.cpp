#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "engine/ui/SpriteRegistry.h"

namespace engine {
namespace {

SpritePixels Filled(int side, uint8_t value) {
    return {side, side, std::vector<uint8_t>(static_cast<size_t>(side) * side * 4, value)};
}

// A picture painted on another thread is never missing when an image first looks for it.
TEST(SpriteRegistryTest, APictureStillInThePaintingIsWaitedForAtItsFirstLookUp) {
    SpriteRegistry sprites;
    std::promise<SpritePixels> painting;
    ASSERT_TRUE(sprites.Add("Late", painting.get_future().share()));
    std::jthread painter([&painting] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        painting.set_value(Filled(2, 7));
    });
    const Sprite* sprite = sprites.Find("Late");
    ASSERT_TRUE(sprite && sprite->pixels);
    EXPECT_EQ(sprite->pixels->rgba, Filled(2, 7).rgba);
    // Found again, it is the same picture, not a second copy.
    EXPECT_EQ(sprites.Find("Late"), sprite);
    EXPECT_EQ(sprites.Find("Late")->pixels, sprite->pixels);
}

TEST(SpriteRegistryTest, APaintingThatComesOutBrokenOrIsMissingLeavesNoPicture) {
    SpriteRegistry sprites;
    ASSERT_TRUE(sprites.Add("Kept", Filled(1, 1)));
    EXPECT_FALSE(sprites.Add("Kept", std::shared_future<SpritePixels>{}));
    EXPECT_NE(sprites.Find("Kept"), nullptr);

    std::promise<SpritePixels> broken;
    broken.set_value(SpritePixels{4, 4, std::vector<uint8_t>(15)});
    ASSERT_TRUE(sprites.Add("Broken", broken.get_future().share()));
    EXPECT_EQ(sprites.Find("Broken"), nullptr);
    EXPECT_EQ(sprites.Find("Broken"), nullptr);

    // A painting replaces what the name held, as pixels do.
    std::promise<SpritePixels> repainted;
    repainted.set_value(Filled(3, 9));
    ASSERT_TRUE(sprites.Add("Kept", repainted.get_future().share()));
    ASSERT_NE(sprites.Find("Kept"), nullptr);
    EXPECT_EQ(sprites.Find("Kept")->pixels->width, 3);
}

}  // namespace
}  // namespace engine
