// The named pictures of a runtime, which images look up by their sprite name when they are drawn.
// A name without a picture leaves the image drawn as a plain shape in its colour. Adding under a
// name that is taken replaces the picture, so pictures made again (a scene built once more) take
// their old place instead of adding to the list. A picture may still be in the painting on another
// thread when it is added: the first look-up of its name waits for it, so no image is ever drawn
// without the picture it names. Used on one thread; the painting alone runs elsewhere.
#pragma once

#include <cstddef>
#include <future>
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
    // Pixels still being painted; false, keeping what the name held, for no painting at all.
    // Pixels that come out not Valid() leave the name without a picture.
    bool Add(const std::string& name, std::shared_future<SpritePixels> painting);
    void Remove(std::string_view name);

    // Null when the name has no picture. Waits for a picture still in the painting.
    const Sprite* Find(std::string_view name) const;
    size_t Count() const { return sprites_.size(); }

private:
    struct Entry {
        Sprite sprite;
        // Set until the first look-up takes the painted pixels into the sprite.
        std::shared_future<SpritePixels> painting;
    };

    // Look-ups finish paintings, which changes no picture a caller can see.
    mutable std::map<std::string, Entry, std::less<>> sprites_;
};

}  // namespace engine
