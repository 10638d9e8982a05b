#include "game/frame/LevelPiece.h"

#include <algorithm>

namespace game {

LevelPiece::LevelPiece(std::string name, std::vector<PieceField> fields, Builder builder)
    : name_(std::move(name)), fields_(std::move(fields)), builder_(std::move(builder)) {}

bool LevelPiece::HasRequiredFields() const {
    return std::ranges::any_of(fields_, [](const PieceField& field) { return !field.fallback; });
}

}  // namespace game
