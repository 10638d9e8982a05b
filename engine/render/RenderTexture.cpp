/*
 * Normalises the requested size and depth before they are stored and gives each texture the next
 * id from a process-wide counter.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

// Atomic so that textures made on different threads do not draw the same id.
std::atomic<uint32_t> nextId{1};

int ValidDepthBits(int bits) {
    if (bits <= 0) {
        return 0;
    }
    if (bits <= 16) {
        return 16;
    }
    return bits <= 24 ? 24 : 32;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(std::clamp(width, 1, MaxSize)),
      height_(std::clamp(height, 1, MaxSize)),
      depthBits_(ValidDepthBits(depthBits)),
      id_(nextId++) {}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depthBits) {
    return std::make_shared<RenderTexture>(width, height, depthBits);
}

}  // namespace engine
