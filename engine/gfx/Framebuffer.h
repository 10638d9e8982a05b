// An offscreen OpenGL framebuffer: an RGBA colour texture and, if asked, a depth buffer. Render
// textures and headless screenshots draw into one. Needs a current GL context to make and to free.
#pragma once

#include <cstdint>

#include "engine/gfx/PortraitViewport.h"
#include "engine/gfx/RenderTarget.h"

namespace engine::gfx {

class Framebuffer {
public:
    // Sizes below one pixel are raised to one; depthBits 0 leaves out the depth buffer.
    Framebuffer(int width, int height, int depthBits = 24);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    RenderTarget Target() const { return {framebuffer_, width_, height_}; }
    // The GL texture that holds the colours, for drawing the picture elsewhere.
    uint32_t ColorTexture() const { return colorTexture_; }
    // Paints `target` black and copies this picture, pixel for pixel, into the viewport's game
    // area; the picture is expected to be the area's size.
    void CopyIntoViewport(const RenderTarget& target, const PortraitViewport& viewport) const;
    // False when the driver turned the attachments down.
    bool IsComplete() const { return complete_; }

private:
    int width_;
    int height_;
    uint32_t framebuffer_ = 0;
    uint32_t colorTexture_ = 0;
    uint32_t depthBuffer_ = 0;
    bool complete_ = false;
};

}  // namespace engine::gfx
