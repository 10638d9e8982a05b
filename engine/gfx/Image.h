// A picture in memory: 8-bit RGBA pixels, rows from the top. Screenshots read a render target into
// one and write it out as a PNG file; pictures shipped as PNG files are read into one and handed to
// the interface as sprite pixels.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/ui/Sprite.h"

namespace engine::gfx {

class Image {
public:
    using Pixel = std::array<uint8_t, 4>;

    Image() = default;
    // Transparent black; sizes below zero count as zero.
    Image(int width, int height);

    // What a render target holds now (needs its GL context current).
    static Image Read(const RenderTarget& target);
    // A PNG file of any colour type, as straight-alpha RGBA. Empty with the reason in `error`
    // (naming the file) when it cannot be read, is no PNG, is damaged or is larger than MaxSide.
    static std::optional<Image> LoadPng(const std::filesystem::path& path, std::string& error);
    static constexpr int MaxSide = 8192;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    // (0, 0) is the top-left pixel; positions outside the picture are clamped to its edge.
    Pixel At(int x, int y) const;
    Color ColorAt(int x, int y) const;
    void Set(int x, int y, const Pixel& pixel);

    // Writes a PNG through a temporary file beside it, so that a failure leaves any earlier file
    // untouched. False with the reason in `error` (naming the file) when it cannot.
    bool SavePng(const std::filesystem::path& path, std::string& error) const;

    // The same pixels, for a SpriteRegistry.
    SpritePixels ToSpritePixels() const { return {width_, height_, bytes_}; }

private:
    size_t Offset(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> bytes_;
};

}  // namespace engine::gfx
