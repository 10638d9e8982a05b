// One country of the leaderboard's generated rivals: its name, its flag and its rival players.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/ContentReader.h"
#include "game/frame/PlayerBotInfo.h"

namespace game {

class CountryInfo {
public:
    // Fields: "name" and "flagImage" (names) and "playerBotInfo" (a non-empty list of rivals, so
    // that a row can always draw one).
    static CountryInfo Read(engine::ContentReader& reader);

    // Identifies the country in the content; rows show only the flag.
    const std::string& Name() const { return _name; }
    const std::string& FlagImage() const { return _flagImage; }
    const std::vector<game::PlayerBotInfo>& PlayerBotInfo() const { return _playerBotInfo; }

private:
    std::string _name;
    std::string _flagImage;
    std::vector<game::PlayerBotInfo> _playerBotInfo;
};

}  // namespace game
