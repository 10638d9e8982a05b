#include "game/frame/PieceLibrary.h"

#include <cassert>


namespace game {

void PieceLibrary::Add(LevelPiece piece) {
    std::string name = piece.Name();
    [[maybe_unused]] const bool added = pieces_.emplace(std::move(name), std::move(piece)).second;
    assert(added && "two level pieces share a name");
}

const LevelPiece* PieceLibrary::Find(std::string_view name) const {
    const auto found = pieces_.find(name);
    return found == pieces_.end() ? nullptr : &found->second;
}

std::string PieceLibrary::NameList() const {
    std::string names;
    for (const auto& [name, piece] : pieces_) {
        names += (names.empty() ? "" : ", ") + name;
    }
    return names;
}

}  // namespace game
