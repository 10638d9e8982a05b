// The scenes of the game by name and build position: "Launch" and "Main" from their builders, the
// twenty stage scenes from their level files, and any other level file by its name.
#pragma once

#include <filesystem>

#include "engine/scene/SceneManager.h"
#include "game/frame/PieceLibrary.h"
#include "game/scenes/GamePieces.h"
#include "game/scenes/MainScene.h"

namespace game {

struct GameScenesSetup {
    // Its faults also take those of the level files.
    MainSceneSetup main;
    std::filesystem::path levelsFolder;
    // Must outlive the scene manager.
    const PieceLibrary* pieces = &GamePieces();
};

void RegisterGameScenes(engine::SceneManager& scenes, const GameScenesSetup& setup);

}  // namespace game
