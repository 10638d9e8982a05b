// An image a camera draws into instead of the screen (the skin preview), shown on the interface by
// a raw image through its texture id. The renderer makes the GPU side the first time it draws into
// one and frees it once the last owner lets go.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class RenderTexture {
public:
    static constexpr int MaxSize = 8192;

    // Sizes are kept within 1 .. MaxSize pixels; depthBits is 0 (no depth buffer), 16, 24 or 32, and
    // other values round up to the next of these (more than 32 gives 32).
    RenderTexture(int width, int height, int depthBits = 24);
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 24);

    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    int DepthBits() const { return depthBits_; }
    float Aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }
    // Unique in the process and never 0, which raw images read as "no texture".
    uint32_t TextureId() const { return id_; }
    // How many times a camera has drawn into it; the renderer counts. A picture made once (a
    // shop icon) can let its camera go once this is above 0.
    uint64_t TimesDrawn() const { return timesDrawn_; }
    void CountDrawing() { ++timesDrawn_; }

private:
    int width_;
    int height_;
    int depthBits_;
    uint32_t id_;
    uint64_t timesDrawn_ = 0;
};

}  // namespace engine
