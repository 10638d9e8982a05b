// Builds scenes by name, keeps the list of loaded scenes and owns every scene object.
// Loads and unloads requested during a frame complete at its end (frame step 7).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"

namespace engine {

class Runtime;
class SceneObject;

enum class LoadSceneMode { Single, Additive };

// The progress of one scene load or unload.
class SceneOperation {
public:
    bool IsDone() const { return done_; }

private:
    friend class SceneManager;
    bool done_ = false;
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    explicit SceneManager(Runtime& runtime);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Scenes known by name, at their position in the build's scene list.
    void Register(std::string name, int buildIndex, SceneBuilder builder);
    // Answers names that are not registered (level files); nullopt when it has no such scene.
    using SceneSource = std::function<std::optional<SceneBuilder>(const std::string& name)>;
    void SetSceneSource(SceneSource source) { source_ = std::move(source); }
    bool CanLoad(const std::string& name) const;

    // The scene enters the loaded list at once and is built at the end of the frame. A single load
    // first unloads every loaded scene (not the keep-alive one). Unknown names log an error and
    // return an operation that never completes.
    std::shared_ptr<SceneOperation> LoadScene(const std::string& name,
                                              LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneOperation> UnloadSceneAsync(Scene& scene);
    // An empty scene, loaded at once; the active scene if there was none.
    Scene& CreateScene(std::string name);

    int SceneCount() const { return static_cast<int>(loaded_.size()); }
    Scene& GetSceneAt(int index) const { return *loaded_.at(static_cast<size_t>(index)); }
    Scene* FindScene(std::string_view name) const;
    Scene* ActiveScene() const { return active_; }
    void SetActiveScene(Scene& scene) { active_ = &scene; }
    // Holds the objects marked to survive scene loads; not in the loaded list.
    Scene& KeepAliveScene() { return *keepAlive_; }

    void MoveObjectToScene(SceneObject& root, Scene& scene);
    void KeepAlive(SceneObject& object);

    // Visits every object of the loaded scenes and the keep-alive scene, depth first.
    void ForEachObject(const std::function<void(SceneObject&)>& visit) const;

    // Frame step 7.
    void CompletePendingOperations();

private:
    friend class Scene;
    friend class SceneObject;
    friend class Runtime;

    struct Entry {
        int buildIndex;
        SceneBuilder builder;
    };
    struct PendingLoad {
        Scene* scene;
        SceneBuilder builder;
        LoadSceneMode mode;
        std::shared_ptr<SceneOperation> operation;
    };
    struct PendingUnload {
        Scene* scene;
        std::shared_ptr<SceneOperation> operation;
    };

    std::optional<SceneBuilder> FindBuilder(const std::string& name, int& buildIndex) const;
    SceneObject& NewObject(Scene& scene, std::string name);
    void FreeObject(SceneObject& object);
    bool IsLoadedScene(const Scene* scene) const;
    void UnloadNow(Scene& scene);
    void RemoveScene(Scene& scene);

    Runtime& runtime_;
    std::unordered_map<std::string, Entry> registry_;
    SceneSource source_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> keepAlive_;
    Scene* active_ = nullptr;
    std::vector<PendingLoad> pendingLoads_;
    std::vector<PendingUnload> pendingUnloads_;
    std::vector<std::unique_ptr<Scene>> retired_;
    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects_;
};

}  // namespace engine
