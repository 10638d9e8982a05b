#include "game/scenes/LaunchScene.h"

#include "engine/scene/SceneObject.h"
#include "game/scenes/FadeManagerTemplate.h"
#include "game/scenes/LoadingWindowHandler.h"

namespace game {

void BuildLaunchScene(engine::Scene& scene) {
    // The transition must exist before the loading window asks it for "Main".
    FadeManagerTemplate().Build(scene.CreateObject(FadeManagerTemplate().Name()));
    scene.CreateObject("LoadingWindow").AddComponent<LoadingWindowHandler>();
}

}  // namespace game
