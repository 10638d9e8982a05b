#include "engine/platform/ContentError.h"
#include "engine/platform/ContentReader.h"
#include "fuzz/FuzzTarget.h"
#include "game/frame/LevelFile.h"
#include "game/frame/PieceLibrary.h"
#include "game/scenes/GamePieces.h"

namespace fuzz {

// A level file checked against the game's own level pieces, as a level load does before it builds.
void FeedLevelFile(std::string_view input) {
    try {
        const nlohmann::json document = engine::ParseContent(input, "Level.json");
        (void)game::LevelFile::Read(document, "Level.json", game::GamePieces());
    } catch (const engine::ContentError&) {
    }
}

}  // namespace fuzz
