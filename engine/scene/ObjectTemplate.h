// A named recipe for a fresh object tree (the character, a plate, a gear, a window).
// Runtime::Instantiate runs it; nothing in the new tree wakes until the whole tree is built.
#pragma once

#include <functional>
#include <string>

namespace engine {

class SceneObject;

class ObjectTemplate {
public:
    // Fills the new root object: components, children, their values.
    using Builder = std::function<void(SceneObject& root)>;

    ObjectTemplate() = default;
    ObjectTemplate(std::string name, Builder builder)
        : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& Name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(builder_); }
    void Build(SceneObject& root) const { builder_(root); }

private:
    std::string name_;
    Builder builder_;
};

}  // namespace engine
