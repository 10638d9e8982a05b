#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace engine {

SceneObject* Scene::FindRoot(std::string_view name) const {
    for (SceneObject* root : roots_) {
        if (root->Name() == name) {
            return root;
        }
    }
    return nullptr;
}

SceneObject& Scene::CreateObject(std::string name) {
    SceneObject& object = manager_.NewObject(*this, std::move(name));
    AddRoot(object);
    return object;
}

Runtime& Scene::GetRuntime() const {
    return manager_.runtime_;
}

// Sets the scene of this object but not of its descendants; MoveObjectToScene updates those
// itself.
void Scene::AddRoot(SceneObject& object) {
    object.scene_ = this;
    roots_.push_back(&object);
}

void Scene::RemoveRoot(SceneObject& object) {
    std::erase(roots_, &object);
}

}  // namespace engine
