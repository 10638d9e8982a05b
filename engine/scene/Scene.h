// A loaded scene: a name, its position in the build's scene list and its root objects.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class SceneObject;
class SceneManager;
class Runtime;

class Scene final : public Object {
public:
    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    // True once its builder has run; a scene requested this frame reads false until the end of it.
    bool IsLoaded() const { return loaded_; }
    const std::vector<SceneObject*>& RootObjects() const { return roots_; }
    SceneObject* FindRoot(std::string_view name) const;

    SceneObject& CreateObject(std::string name);
    Runtime& GetRuntime() const;

private:
    friend class SceneManager;
    friend class SceneObject;
    friend class Transform;

    Scene(SceneManager& manager, std::string name, int buildIndex)
        : manager_(manager), name_(std::move(name)), buildIndex_(buildIndex) {}

    void AddRoot(SceneObject& object);
    void RemoveRoot(SceneObject& object);

    SceneManager& manager_;
    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    std::vector<SceneObject*> roots_;
};

}  // namespace engine
