#include "game/scenes/GameScenes.h"

#include <utility>

#include "game/frame/SceneName.h"
#include "game/frame/SceneNo.h"
#include "game/scenes/LaunchScene.h"
#include "game/scenes/LevelSceneSource.h"

namespace game {

void RegisterGameScenes(engine::SceneManager& scenes, const GameScenesSetup& setup) {
    scenes.Register(SceneName::LAUNCH, SceneNo::LAUNCH, &BuildLaunchScene);
    scenes.Register(SceneName::MAIN, SceneNo::MAIN,
                    [main = setup.main](engine::Scene& scene) { BuildMainScene(scene, main); });

    const LevelSceneSource levels(setup.levelsFolder, *setup.pieces, *setup.main.faults);
    const std::pair<const char*, int> stages[] = {
        {SceneName::V3_STAGE1, SceneNo::V3_STAGE1},   {SceneName::V3_STAGE2, SceneNo::V3_STAGE2},
        {SceneName::V3_STAGE3, SceneNo::V3_STAGE3},   {SceneName::V3_STAGE4, SceneNo::V3_STAGE4},
        {SceneName::V3_STAGE5, SceneNo::V3_STAGE5},   {SceneName::V3_STAGE6, SceneNo::V3_STAGE6},
        {SceneName::V3_STAGE7, SceneNo::V3_STAGE7},   {SceneName::V3_STAGE8, SceneNo::V3_STAGE8},
        {SceneName::V3_STAGE9, SceneNo::V3_STAGE9},   {SceneName::V3_STAGE10, SceneNo::V3_STAGE10},
        {SceneName::V3_STAGE11, SceneNo::V3_STAGE11}, {SceneName::V3_STAGE12, SceneNo::V3_STAGE12},
        {SceneName::V3_STAGE13, SceneNo::V3_STAGE13}, {SceneName::V3_STAGE14, SceneNo::V3_STAGE14},
        {SceneName::V3_STAGE15, SceneNo::V3_STAGE15}, {SceneName::V3_STAGE16, SceneNo::V3_STAGE16},
        {SceneName::V3_STAGE17, SceneNo::V3_STAGE17}, {SceneName::V3_STAGE18, SceneNo::V3_STAGE18},
        {SceneName::V3_STAGE19, SceneNo::V3_STAGE19}, {SceneName::V3_STAGE20, SceneNo::V3_STAGE20},
    };
    for (const auto& [name, position] : stages) {
        scenes.Register(name, position, levels.BuilderFor(name));
    }
    scenes.SetSceneSource(levels);
}

}  // namespace game
