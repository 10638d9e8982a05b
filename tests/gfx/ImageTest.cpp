#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/gfx/Image.h"

namespace engine::gfx {
namespace {

class ImageTest : public ::testing::Test {
protected:
    ImageTest() {
        // The test's name is part of the path, so different tests do not share files. Leftovers of
        // an interrupted run are cleared before the folder is made.
        folder = std::filesystem::temp_directory_path() /
                 ("ironstack_image_" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~ImageTest() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(ImageTest, PngKeepsEveryPixel) {
    Image image(3, 2);
    image.Set(0, 0, {255, 0, 0, 255});
    image.Set(2, 1, {10, 20, 30, 128});
    image.Set(5, 5, {1, 2, 3, 4});  // outside: ignored
    const std::filesystem::path path = folder / "shot.png";
    std::string error;
    ASSERT_TRUE(image.SavePng(path, error)) << error;
    // The temporary file must be gone once a save succeeds.
    EXPECT_FALSE(std::filesystem::exists(folder / "shot.png.partial"));

    // libpng's simplified API wants the struct zeroed and its version set before reading starts.
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&png, path.c_str()));
    // The format is chosen after the header is read and before the buffer is sized, because
    // PNG_IMAGE_SIZE depends on it.
    png.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
    ASSERT_TRUE(png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr));
    EXPECT_EQ(png.width, 3u);
    EXPECT_EQ(png.height, 2u);
    EXPECT_EQ(pixels, image.Bytes());
}

TEST_F(ImageTest, FailedSaveNamesTheFileAndKeepsTheOldOne) {
    const std::filesystem::path path = folder / "shot.png";
    std::ofstream(path) << "earlier";
    // Something already sits where the temporary file would go.
    std::filesystem::create_directory(folder / "shot.png.partial");
    std::string error;
    EXPECT_FALSE(Image(4, 4).SavePng(path, error));
    EXPECT_NE(error.find("shot.png"), std::string::npos) << error;
    std::ifstream kept(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "earlier");

    // An image without pixels is refused. The error string is reused, so each check looks for a
    // name that the earlier messages had no reason to contain.
    EXPECT_FALSE(Image().SavePng(folder / "empty.png", error));
    EXPECT_NE(error.find("empty.png"), std::string::npos);
    // Saving does not create a missing parent folder; it fails.
    EXPECT_FALSE(Image(2, 2).SavePng(folder / "missing" / "shot.png", error));
    EXPECT_NE(error.find("missing"), std::string::npos);
}

TEST_F(ImageTest, PngReadsBackEveryPixelWithItsStraightAlpha) {
    Image image(3, 2);
    image.Set(0, 0, {255, 0, 0, 255});
    image.Set(2, 1, {10, 20, 30, 128});
    const std::filesystem::path path = folder / "picture.png";
    std::string error;
    ASSERT_TRUE(image.SavePng(path, error)) << error;

    const std::optional<Image> read = Image::LoadPng(path, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->Width(), 3);
    EXPECT_EQ(read->Height(), 2);
    EXPECT_EQ(read->Bytes(), image.Bytes());
    const SpritePixels pixels = read->ToSpritePixels();
    EXPECT_TRUE(pixels.Valid());
    EXPECT_EQ(pixels.rgba, image.Bytes());
}

TEST_F(ImageTest, ABadPngIsAnErrorNamingTheFile) {
    std::string error;
    ASSERT_TRUE(Image(8, 8).SavePng(folder / "whole.png", error)) << error;
    std::ifstream whole(folder / "whole.png", std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(whole), {});
    std::ofstream(folder / "cut.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    std::ofstream(folder / "text.png") << "not a picture";
    std::ofstream(folder / "empty.png");

    for (const char* name : {"missing.png", "cut.png", "text.png", "empty.png"}) {
        error.clear();
        EXPECT_FALSE(Image::LoadPng(folder / name, error)) << name;
        EXPECT_NE(error.find((folder / name).string()), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace engine::gfx
