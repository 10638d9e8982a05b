#include "game/frame/BiomeInfo.h"

#include "game/frame/SettingsFields.h"

namespace game {

BiomeInfo BiomeInfo::Read(engine::ContentReader& reader) {
    BiomeInfo info;
    info._biome = reader.RequiredEnum<game::Biome>("biome", BIOME_NAMES);
    info._stageProgressImage = ReadOptionalName(reader, "stageProgressImage");
    info._fogColor = ReadColor(reader, "fogColor");
    info._skyBoxMat = ReadOptionalName(reader, "skyBoxMat");
    info._skyColor = ReadColor(reader, "skyColor");
    info._skyEquatorColor = ReadColor(reader, "skyEquatorColor");
    info._skyGroundColor = ReadColor(reader, "skyGroundColor");
    return info;
}

}  // namespace game
