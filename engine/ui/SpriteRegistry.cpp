#include "engine/ui/SpriteRegistry.h"

#include <utility>

namespace engine {

bool SpritePixels::Valid() const {
    return width > 0 && height > 0 &&
           rgba.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}

bool SpriteRegistry::Add(const std::string& name, SpritePixels pixels) {
    if (!pixels.Valid()) {
        return false;
    }
    sprites_[name] = {{std::make_shared<const SpritePixels>(std::move(pixels)), nullptr}, {}};
    return true;
}

bool SpriteRegistry::Add(const std::string& name, std::shared_ptr<RenderTexture> texture) {
    if (!texture) {
        return false;
    }
    sprites_[name] = {{nullptr, std::move(texture)}, {}};
    return true;
}

bool SpriteRegistry::Add(const std::string& name, std::shared_future<SpritePixels> painting) {
    if (!painting.valid()) {
        return false;
    }
    sprites_[name] = {{}, std::move(painting)};
    return true;
}

void SpriteRegistry::Remove(std::string_view name) {
    if (const auto found = sprites_.find(name); found != sprites_.end()) {
        sprites_.erase(found);
    }
}

const Sprite* SpriteRegistry::Find(std::string_view name) const {
    const auto found = sprites_.find(name);
    if (found == sprites_.end()) {
        return nullptr;
    }
    Entry& entry = found->second;
    if (entry.painting.valid()) {
        const SpritePixels& painted = entry.painting.get();
        if (painted.Valid()) {
            entry.sprite.pixels = std::make_shared<const SpritePixels>(painted);
        }
        entry.painting = {};
    }
    return entry.sprite.pixels || entry.sprite.texture ? &entry.sprite : nullptr;
}

}  // namespace engine
