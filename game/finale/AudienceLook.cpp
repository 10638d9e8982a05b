#include "game/finale/AudienceLook.h"

#include <string>

#include "engine/scene/SceneObject.h"

namespace game {

void WearRandomLook(engine::Runtime& runtime, engine::Transform& models,
                    std::span<const HumanoidLook> looks) {
    if (looks.empty()) {
        return;
    }
    const int chosen = runtime.GetRandom().Range(0, static_cast<int>(looks.size()));
    // The figure wakes whole, once it is built.
    const engine::Runtime::BuildScope scope(runtime);
    BuildHumanoidFigure(models.GetSceneObject().CreateChild("Look" + std::to_string(chosen)),
                        looks[static_cast<size_t>(chosen)], NoRagdoll);
}

}  // namespace game
