#include "game/frame/PieceLibrary.h"

#include <cassert>

namespace game {

void PieceLibrary::Add(LevelPiece piece) {
    std::string name = piece.Name();
    [[maybe_unused]] const bool added = _pieces.emplace(std::move(name), std::move(piece)).second;
    assert(added && "two level pieces share a name");
}

const LevelPiece* PieceLibrary::Find(std::string_view name) const {
    const auto found = _pieces.find(name);
    return found == _pieces.end() ? nullptr : &found->second;
}

std::string PieceLibrary::NameList() const {
    std::string names;
    for (const auto& [name, piece] : _pieces) {
        names += (names.empty() ? "" : ", ") + name;
    }
    return names;
}

}  // namespace game
