#include "game/scenes/MainScene.h"

#include <cassert>

#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "game/device/CameraRigSetup.h"
#include "game/device/InputManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameSetting.h"
#include "game/frame/LevelManager.h"
#include "game/frame/SaveDataManager.h"
#include "game/templates/FadeManagerTemplate.h"
#include "game/templates/PlayerSpawnPointTemplate.h"

namespace game {

void BuildMainScene(engine::Scene& scene, const MainSceneSetup& setup) {
    assert(setup.resources && setup.saves && "the main scene needs its stores");
    // Each manager is a root of its own, so that keeping one alive keeps nothing else. They wake in
    // this order: the build switches before anything reads them, the game flow last.
    scene.CreateObject("BuildSettings").AddComponent<BuildSettings>(setup.build);
    scene.CreateObject("GameSetting").AddComponent<GameSetting>(*setup.resources);
    scene.CreateObject("SaveDataManager").AddComponent<SaveDataManager>(*setup.saves);
    scene.CreateObject("InputManager").AddComponent<InputManager>();
    FadeManagerTemplate().Build(scene.CreateObject(FadeManagerTemplate().Name()));
    // Tells the input manager whether a press lands on the interface.
    scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    BuildCameraRig(scene);
    scene.CreateObject("LevelManager").AddComponent<LevelManager>();
    PlayerSpawnPointTemplate().Build(scene.CreateObject(PlayerSpawnPointTemplate().Name()));
    scene.CreateObject("GameManager").AddComponent<GameManager>();
}

}  // namespace game
