// Builds level scenes from their files, content/levels/<name>.json. A file that does not read or
// check leaves its scene empty, with the file and the JSON path of the fault in the log; the game
// flow then finds no root object "Level" and stays on its loading screen.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/scene/SceneManager.h"
#include "game/templates/TemplateLibrary.h"

namespace game {

class LevelSceneSource {
public:
    // The library must outlive the source and every builder it hands out.
    LevelSceneSource(std::filesystem::path levelsFolder, const TemplateLibrary& pieces);

    // For the scene manager: a builder when a level file of that name exists, else nothing.
    std::optional<engine::SceneBuilder> operator()(const std::string& name) const;
    // The builder of the named level, whether or not its file exists yet.
    engine::SceneBuilder BuilderFor(std::string name) const;

private:
    std::filesystem::path levelsFolder_;
    const TemplateLibrary* pieces_;
};

}  // namespace game
