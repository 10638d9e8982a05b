// A generated rival player of the leaderboard: the name shown on its row, and its sex.
#pragma once

#include <string>

#include "engine/platform/ContentReader.h"
#include "game/frame/SexType.h"

namespace game {

class PlayerBotInfo {
public:
    // Fields: "name" (not empty) and "sex" (by name).
    static PlayerBotInfo Read(engine::ContentReader& reader);

    const std::string& Name() const { return _name; }
    SexType Sex() const { return _sex; }

private:
    std::string _name;
    SexType _sex = SexType::Man;
};

}  // namespace game
