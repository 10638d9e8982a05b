#include "game/frame/LevelPiece.h"

#include <algorithm>

namespace game {

LevelPiece::LevelPiece(std::string name, std::vector<PieceField> fields, Builder builder, FieldCheck check)
    : _name(std::move(name)),
      _fields(std::move(fields)),
      _builder(std::move(builder)),
      _check(std::move(check)) {}

bool LevelPiece::NeedsFields() const {
    return _check || std::ranges::any_of(_fields, [](const PieceField& field) {
               return field.presence == PieceField::Presence::Required;
           });
}

}  // namespace game
