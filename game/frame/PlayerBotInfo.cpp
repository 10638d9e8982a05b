#include "game/frame/PlayerBotInfo.h"

#include "game/frame/SettingsFields.h"

namespace game {

PlayerBotInfo PlayerBotInfo::Read(engine::ContentReader& reader) {
    PlayerBotInfo info;
    info._name = ReadName(reader, "name");
    info._sex = reader.RequiredEnum<SexType>("sex", SEX_TYPE_NAMES);
    return info;
}

}  // namespace game
