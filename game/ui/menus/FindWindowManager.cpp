#include "game/ui/menus/FindWindowManager.h"

#include "game/ui/menus/UIManager.h"
#include "game/ui/menus/UIManagerFB.h"

namespace game {

WindowManager* FindWindowManager(const engine::SceneObject& object) {
    for (const engine::Transform* node = &object.GetTransform(); node; node = node->Parent()) {
        const engine::SceneObject& current = node->GetSceneObject();
        if (auto* manager = current.GetComponent<UIManager>()) {
            return manager;
        }
        if (auto* manager = current.GetComponent<UIManagerFB>()) {
            return manager;
        }
    }
    return nullptr;
}

}  // namespace game
