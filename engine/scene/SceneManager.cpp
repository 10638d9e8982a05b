#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {

SceneManager::SceneManager(Runtime& runtime)
    : runtime_(runtime), keepAlive_(new Scene(*this, "KeepAlive", -1)) {
    keepAlive_->loaded_ = true;
}

// Defined here, where SceneObject is a complete type, as deleting the objects in objects_
// requires. That map is the last member, so it is destroyed first, while the scenes still exist.
SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, int buildIndex, SceneBuilder builder) {
    registry_[std::move(name)] = Entry{buildIndex, std::move(builder)};
}

// Registered names win over the source; a name the source answers has build index -1.
std::optional<SceneBuilder> SceneManager::FindBuilder(const std::string& name, int& buildIndex) const {
    if (auto it = registry_.find(name); it != registry_.end()) {
        buildIndex = it->second.buildIndex;
        return it->second.builder;
    }
    buildIndex = -1;
    return source_ ? source_(name) : std::nullopt;
}

bool SceneManager::CanLoad(const std::string& name) const {
    int buildIndex = -1;
    return FindBuilder(name, buildIndex).has_value();
}

Scene& SceneManager::CreateScene(std::string name) {
    loaded_.push_back(std::unique_ptr<Scene>(new Scene(*this, std::move(name), -1)));
    Scene& scene = *loaded_.back();
    scene.loaded_ = true;
    if (!active_) {
        active_ = &scene;
    }
    return scene;
}

std::shared_ptr<SceneOperation> SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto operation = std::make_shared<SceneOperation>();
    int buildIndex = -1;
    std::optional<SceneBuilder> builder = FindBuilder(name, buildIndex);
    if (!builder) {
        Log::Error("Scene '{}' is not in the build and cannot be loaded", name);
        return operation;
    }
    loaded_.push_back(std::unique_ptr<Scene>(new Scene(*this, name, buildIndex)));
    pendingLoads_.push_back({loaded_.back().get(), std::move(*builder), mode, operation});
    return operation;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    // A repeated request shares the first one's operation, so the scene is queued once.
    for (const PendingUnload& pending : pendingUnloads_) {
        if (pending.scene == &scene) {
            return pending.operation;
        }
    }
    auto operation = std::make_shared<SceneOperation>();
    if (&scene == keepAlive_.get()) {
        Log::Error("The keep-alive scene cannot be unloaded");
        return operation;
    }
    pendingUnloads_.push_back({&scene, operation});
    return operation;
}

Scene* SceneManager::FindScene(std::string_view name) const {
    for (const auto& scene : loaded_) {
        if (scene->Name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

void SceneManager::MoveObjectToScene(SceneObject& root, Scene& scene) {
    assert(!root.GetTransform().Parent() && "only root objects move between scenes");
    if (&root.GetScene() == &scene) {
        return;
    }
    // The old scene must be read before SetSceneRecursively overwrites it.
    root.GetScene().RemoveRoot(root);
    root.SetSceneRecursively(scene);
    scene.AddRoot(root);
}

void SceneManager::KeepAlive(SceneObject& object) {
    // Like the engines we know, only a whole tree survives: keep the object's root.
    MoveObjectToScene(object.GetTransform().Root().GetSceneObject(), *keepAlive_);
}

void SceneManager::ForEachObject(const std::function<void(SceneObject&)>& visit) const {
    const std::function<void(SceneObject&)> walk = [&](SceneObject& object) {
        visit(object);
        for (Transform* child : object.GetTransform().Children()) {
            walk(child->GetSceneObject());
        }
    };
    auto walkScene = [&](const Scene& scene) {
        // The copy keeps the loop valid if a visit changes the root list; child lists are walked
        // in place, so a visit must not change those.
        for (SceneObject* root : std::vector<SceneObject*>(scene.RootObjects())) {
            walk(*root);
        }
    };
    for (const auto& scene : loaded_) {
        walkScene(*scene);
    }
    walkScene(*keepAlive_);
}

SceneObject& SceneManager::NewObject(Scene& scene, std::string name) {
    auto object = std::unique_ptr<SceneObject>(new SceneObject(scene, std::move(name)));
    SceneObject& created = *object;
    objects_.emplace(&created, std::move(object));
    return created;
}

void SceneManager::FreeObject(SceneObject& object) {
    objects_.erase(&object);
}

void SceneManager::CompletePendingOperations() {
    // Loads requested by a builder's objects as they wake are handled in the next frame.
    auto loads = std::move(pendingLoads_);
    pendingLoads_.clear();
    auto unloads = std::move(pendingUnloads_);
    pendingUnloads_.clear();

    // Unloads go first, so a scene whose load and unload were requested in the same frame is never
    // built.
    for (auto& unload : unloads) {
        UnloadNow(*unload.scene);
        unload.operation->done_ = true;
    }
    for (auto& load : loads) {
        // With loaded scenes Old, A and B, where A and B are single loads of the same frame, A's
        // turn unloads Old and B, so B is skipped here and its operation stays not done.
        if (!IsLoadedScene(load.scene)) {
            continue;  // removed by a single load earlier in this pass
        }
        if (load.mode == LoadSceneMode::Single) {
            // Collected first because UnloadNow erases from loaded_.
            std::vector<Scene*> others;
            for (const auto& scene : loaded_) {
                if (scene.get() != load.scene) {
                    others.push_back(scene.get());
                }
            }
            for (Scene* other : others) {
                UnloadNow(*other);
            }
            // Set after the unloads, because RemoveScene may have handed active_ to another scene.
            active_ = load.scene;
        }
        Runtime::BuildScope scope(runtime_);
        load.builder(*load.scene);
        load.scene->loaded_ = true;
        if (!active_) {
            active_ = load.scene;
        }
        load.operation->done_ = true;
    }
    // Retired scenes keep their addresses until here, so no scene created during the pass can
    // match a stale load pointer.
    retired_.clear();
}

bool SceneManager::IsLoadedScene(const Scene* scene) const {
    return std::ranges::any_of(loaded_, [&](const auto& loaded) { return loaded.get() == scene; });
}

void SceneManager::UnloadNow(Scene& scene) {
    for (SceneObject* root : std::vector<SceneObject*>(scene.RootObjects())) {
        runtime_.DestroyTree(*root);
    }
    RemoveScene(scene);
}

void SceneManager::RemoveScene(Scene& scene) {
    // A pending load of this scene is dropped with it.
    std::erase_if(pendingLoads_, [&](const PendingLoad& load) { return load.scene == &scene; });
    for (auto it = loaded_.begin(); it != loaded_.end(); ++it) {
        if (it->get() == &scene) {
            // Kept until the end of the pass: refs to the scene read empty once it is freed.
            retired_.push_back(std::move(*it));
            loaded_.erase(it);
            break;
        }
    }
    if (active_ == &scene) {
        // With A active and B next in the list, removing A makes B active, even if B has yet to be
        // built.
        active_ = loaded_.empty() ? nullptr : loaded_.front().get();
    }
}

}  // namespace engine
