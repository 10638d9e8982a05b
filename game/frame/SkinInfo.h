// One skin of the catalogue: its square shop picture and the object templates of its models.
#pragma once

#include <string>

#include "engine/platform/ContentReader.h"
#include "game/frame/SkinType.h"

namespace game {

class SkinInfo {
public:
    // Fields: "squareImage" and "modelTemplate" (names); a barbell skin also has
    // "plateModelTemplate", which a character skin must not have.
    static SkinInfo Read(engine::ContentReader& reader, SkinType type);

    const std::string& SquareImage() const { return _squareImage; }
    // The character's look, or the bar of a barbell skin.
    const std::string& ModelTemplate() const { return _modelTemplate; }
    // The weight plate of a barbell skin; empty for a character skin.
    const std::string& PlateModelTemplate() const { return _plateModelTemplate; }

private:
    std::string _squareImage;
    std::string _modelTemplate;
    std::string _plateModelTemplate;
};

}  // namespace game
