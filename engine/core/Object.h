// Base of everything a Ref<T> can point at: scene objects, components and scenes.
// Each object owns a small life token; refs share the token and read empty once the object is gone.
#pragma once

#include <memory>

namespace engine {

class Object;

struct LifeToken {
    Object* object = nullptr;
};

class Object {
public:
    Object() : token_(std::make_shared<LifeToken>(LifeToken{this})) {}
    virtual ~Object() { token_->object = nullptr; }

    Object& operator=(const Object&) = delete;

    const std::shared_ptr<LifeToken>& Token() const { return token_; }

protected:
    // A copy is a new object with a life of its own; refs to the original keep pointing at it.
    Object(const Object&) : Object() {}

private:
    std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
