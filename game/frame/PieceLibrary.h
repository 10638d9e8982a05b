// The level pieces by name, as level files refer to them.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/frame/LevelPiece.h"

namespace game {

class PieceLibrary {
public:
    // Names are unique; adding a second piece of the same name is a programming error.
    void Add(LevelPiece piece);
    const LevelPiece* Find(std::string_view name) const;
    // The known names, comma separated, for messages about an unknown one.
    std::string NameList() const;

private:
    std::map<std::string, LevelPiece, std::less<>> _pieces;
};

}  // namespace game
