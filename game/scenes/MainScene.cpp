#include "game/scenes/MainScene.h"

#include <cassert>

#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "game/course/BiomeGeneratorTemplate.h"
#include "game/device/GameMusic.h"
#include "game/device/InputManager.h"
#include "game/device/camera/CameraRigSetup.h"
#include "game/finale/PlayerSpawnPointTemplate.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameSetting.h"
#include "game/frame/LayerNo.h"
#include "game/frame/LevelManager.h"
#include "game/frame/SaveDataManager.h"
#include "game/scenes/FadeManagerTemplate.h"
#include "game/scenes/InterfaceBuilder.h"
#include "game/ui/menus/SkinDisplayTemplate.h"

namespace game {
namespace {

// The sun and the haze of every level; the level's biome recolours the sky and the fog, and the
// camera rig fits the fog's distances to the device's view distance.
void BuildLighting(engine::Scene& scene) {
    engine::SceneObject& sun = scene.CreateObject("Directional Light");
    sun.GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    auto& light = sun.AddComponent<engine::Light>();
    light.SetIntensity(0.7f);

    engine::RenderSettings& settings = engine::RenderSettings::Active();
    settings.SetFog(true);
    settings.SetFogMode(engine::FogMode::Linear);
    settings.SetFogColor(engine::Color::FromBytes(214, 232, 245));
}

}  // namespace

void BuildMainScene(engine::Scene& scene, const MainSceneSetup& setup) {
    assert(setup.resources && setup.saves && setup.faults && "the main scene needs its stores");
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
    BuildLighting(scene);
    scene.CreateObject("GameMusic").AddComponent<GameMusic>();
    BiomeGeneratorTemplate().Build(scene.CreateObject(BiomeGeneratorTemplate().Name()));
    scene.CreateObject("LevelManager").AddComponent<LevelManager>();
    PlayerSpawnPointTemplate().Build(scene.CreateObject(PlayerSpawnPointTemplate().Name()));
    SkinDisplayTemplate().Build(scene.CreateObject(SkinDisplayTemplate().Name()));
    scene.CreateObject("GameManager").AddComponent<GameManager>(*setup.faults);
    BuildInterface(scene, setup);
}

}  // namespace game
