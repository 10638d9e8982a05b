#include "game/frame/LevelPiece.h"

#include <algorithm>

namespace game {

LevelPiece::LevelPiece(std::string name, std::vector<PieceField> fields, Builder builder)
    : _name(std::move(name)), _fields(std::move(fields)), _builder(std::move(builder)) {}

bool LevelPiece::HasRequiredFields() const {
    return std::ranges::any_of(_fields, [](const PieceField& field) { return !field.fallback; });
}

}  // namespace game
