// The first scene, "Launch": the loading screen, whose only job is to hand over to "Main".
#pragma once

#include "engine/scene/Scene.h"

namespace game {

void BuildLaunchScene(engine::Scene& scene);

}  // namespace game
