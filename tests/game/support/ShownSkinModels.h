// Which skin models show under a skin models root (one child per rarity, one model per catalogue
// entry), for tests of what the character, the barbell and the preview wear.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace game::testing {

// The models that show, as "rarity/model".
inline std::vector<std::string> Shown(const engine::Transform& models) {
    std::vector<std::string> shown;
    for (const engine::Transform* group : models.Children()) {
        for (const engine::Transform* model : group->Children()) {
            if (model->GetSceneObject().ActiveSelf()) {
                shown.push_back(group->GetSceneObject().Name() + "/" + model->GetSceneObject().Name());
            }
        }
    }
    return shown;
}

}  // namespace game::testing
