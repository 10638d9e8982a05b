// Builds level scenes from their files, content/levels/<name>.json. A file that does not read or
// check leaves its scene empty and is reported as a content fault naming the file and the JSON
// path; the game flow then finds no root object "Level" and stays on its loading screen.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/ContentFaults.h"
#include "engine/scene/SceneManager.h"
#include "game/frame/PieceLibrary.h"

namespace game {

class LevelSceneSource {
public:
    // The library and the faults must outlive the source and every builder it hands out.
    LevelSceneSource(std::filesystem::path levelsFolder, const PieceLibrary& pieces,
                     engine::ContentFaults& faults);

    // For the scene manager: a builder when a level file of that name exists, else nothing.
    std::optional<engine::SceneBuilder> operator()(const std::string& name) const;
    // The builder of the named level, whether or not its file exists yet.
    engine::SceneBuilder BuilderFor(std::string name) const;

private:
    std::filesystem::path _levelsFolder;
    const PieceLibrary* _pieces;
    engine::ContentFaults* _faults;
};

}  // namespace game
