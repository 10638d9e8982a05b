#include "game/frame/CountryInfo.h"

#include "game/frame/SettingsFields.h"

namespace game {

CountryInfo CountryInfo::Read(engine::ContentReader& reader) {
    CountryInfo info;
    info._name = ReadName(reader, "name");
    info._flagImage = ReadName(reader, "flagImage");
    reader.Array("playerBotInfo",
                 [&](engine::ContentReader& entry) {
                     info._playerBotInfo.push_back(game::PlayerBotInfo::Read(entry));
                 },
                 {1, 1000});
    return info;
}

}  // namespace game
