#include "game/frame/SkinInfo.h"

#include "game/frame/SettingsFields.h"

namespace game {

SkinInfo SkinInfo::Read(engine::ContentReader& reader, SkinType type) {
    SkinInfo info;
    info._squareImage = ReadName(reader, "squareImage");
    info._modelTemplate = ReadName(reader, "modelTemplate");
    // Left unread for a character skin, so that the reader rejects it there as an unknown field.
    if (type == SkinType::Barbell) {
        info._plateModelTemplate = ReadName(reader, "plateModelTemplate");
    }
    return info;
}

}  // namespace game
