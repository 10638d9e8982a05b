#include "engine/gfx/Image.h"

#include <epoxy/gl.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace engine::gfx {

// The members are initialised in declaration order, so the byte count uses the clamped sizes.
// Widening before multiplying keeps large pictures from overflowing int.
Image::Image(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      bytes_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {}

Image Image::Read(const RenderTarget& target) {
    Image image(target.width, target.height);
    if (image.Empty()) {
        return image;
    }
    // The caller's read framebuffer is remembered and bound again after the read.
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<uint8_t> bottomUp(image.bytes_.size());
    glReadPixels(0, 0, image.width_, image.height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    // GL counts rows from the bottom.
    const size_t row = static_cast<size_t>(image.width_) * 4;
    // In a picture three rows high, row 0 here comes from GL's row 2.
    for (int y = 0; y < image.height_; ++y) {
        std::memcpy(image.bytes_.data() + row * static_cast<size_t>(y),
                    bottomUp.data() + row * static_cast<size_t>(image.height_ - 1 - y), row);
    }
    return image;
}

std::optional<Image> Image::LoadPng(const std::filesystem::path& path, std::string& error) {
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    // libpng reports through the image's message and never longjmps out of the simplified calls.
    if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
        error = path.string() + ": not a readable PNG: " + png.message;
        png_image_free(&png);
        return std::nullopt;
    }
    if (png.width == 0 || png.height == 0 || png.width > MaxSide || png.height > MaxSide) {
        error = path.string() + ": a PNG of " + std::to_string(png.width) + " x " +
                std::to_string(png.height) + " pixels is not a picture we show (1 to " +
                std::to_string(MaxSide) + " a side)";
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (png_image_finish_read(&png, nullptr, image.bytes_.data(), 0, nullptr) == 0) {
        error = path.string() + ": the PNG is damaged: " + png.message;
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

// The picture must not be empty, since clamping to an upper bound of -1 is undefined. In a 4 x 2
// picture, (5, -1) becomes (3, 0), byte 12.
size_t Image::Offset(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
}

Image::Pixel Image::At(int x, int y) const {
    if (Empty()) {
        return {0, 0, 0, 0};
    }
    const size_t at = Offset(x, y);
    return {bytes_[at], bytes_[at + 1], bytes_[at + 2], bytes_[at + 3]};
}

Color Image::ColorAt(int x, int y) const {
    const Pixel pixel = At(x, y);
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Image::Set(int x, int y, const Pixel& pixel) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    std::copy(pixel.begin(), pixel.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(Offset(x, y)));
}

bool Image::SavePng(const std::filesystem::path& path, std::string& error) const {
    if (Empty()) {
        error = path.string() + ": the picture is empty";
        return false;
    }
    std::filesystem::path temporary = path;
    // The suffix is added to the whole name, so shot.png becomes shot.png.partial in the same
    // folder and the rename stays within one file system.
    temporary += ".partial";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        error = temporary.string() + ": cannot be written: " + std::strerror(errno);
        return false;
    }
    png_image png;
    // libpng expects this struct zeroed, with the version set, before use.
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width_);
    png.height = static_cast<png_uint_32>(height_);
    png.format = PNG_FORMAT_RGBA;
    // The zero row stride tells libpng that the rows are tightly packed.
    const bool written = png_image_write_to_stdio(&png, file, 0, bytes_.data(), 0, nullptr) != 0;
    const std::string pngMessage = png.message;
    png_image_free(&png);
    // Buffered data may fail to reach the disk only at this point. The flush and the close run
    // even after a failed write, so the file handle is released either way.
    const bool flushed = std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    std::error_code code;
    if (!written || !flushed || !closed) {
        error = path.string() + ": writing the PNG failed" + (pngMessage.empty() ? "" : ": " + pngMessage);
        std::filesystem::remove(temporary, code);
        return false;
    }
    std::filesystem::rename(temporary, path, code);
    if (code) {
        // The message is built before the removal, which overwrites the code.
        error = path.string() + ": cannot be replaced: " + code.message();
        std::filesystem::remove(temporary, code);
        return false;
    }
    return true;
}

}  // namespace engine::gfx
