// The interface of the main scene: the root "UI" (an overlay canvas over the whole screen) with
// every window under it and the window manager of the build mode on the root.
#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/scenes/MainScene.h"

namespace game {

// Builds "UI" into the scene and returns it; the ad-creative switch of the set-up chooses between
// the normal game's UIManager and the ad-creative mode's UIManagerFB.
engine::SceneObject& BuildInterface(engine::Scene& scene, const MainSceneSetup& setup);

// A window object under the interface root: stretched over the screen, with the canvas group the
// managers fade and, when `withCanvas` is set, the nested canvas the normal game's manager switches.
engine::SceneObject& AddWindowRoot(engine::SceneObject& ui, const std::string& name, bool withCanvas);

}  // namespace game
