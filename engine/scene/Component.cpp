#include "engine/scene/Component.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Transform& Component::GetTransform() const {
    return object_->GetTransform();
}

Runtime& Component::GetRuntime() const {
    return object_->GetRuntime();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    object_->GetRuntime().RequestLifecycle(*object_);
}

}  // namespace engine
