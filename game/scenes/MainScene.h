// The main scene, "Main": the managers of the game. The single-instance managers (settings, save
// data, input, scene transition) live on from the first load; the others come anew with each load.
#pragma once

#include "engine/platform/ContentFaults.h"
#include "engine/platform/ResourceStore.h"
#include "engine/platform/SaveStore.h"
#include "engine/scene/Scene.h"
#include "game/frame/BuildSettings.h"

namespace game {

struct MainSceneSetup {
    // All three must outlive the runtime.
    engine::ResourceStore* resources = nullptr;
    engine::SaveStore* saves = nullptr;
    // Where the game flow reports the content that stops it.
    engine::ContentFaults* faults = nullptr;
    BuildSettings::Fields build;
};

void BuildMainScene(engine::Scene& scene, const MainSceneSetup& setup);

}  // namespace game
