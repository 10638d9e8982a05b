// The named pictures of a runtime, which images look up by their sprite name when they are drawn.
// A name without a picture leaves the image drawn as a plain shape in its colour. Adding under a
// name that is taken replaces the picture, so pictures made again (a scene built once more) take
// their old place instead of adding to the list.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Sprite.h"

namespace engine {

class SpriteRegistry {
public:
    // False, keeping what the name held, when the pixels are not Valid().
    bool Add(const std::string& name, SpritePixels pixels);
    // False, keeping what the name held, for a null texture.
    bool Add(const std::string& name, std::shared_ptr<RenderTexture> texture);
    void Remove(std::string_view name);

    // Null when the name has no picture.
    const Sprite* Find(std::string_view name) const;
    size_t Count() const { return sprites_.size(); }

private:
    std::map<std::string, Sprite, std::less<>> sprites_;
};

}  // namespace engine
