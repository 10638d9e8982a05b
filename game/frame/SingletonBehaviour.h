// The base of the single-instance managers that live for the whole process and survive every
// reload of the main scene. The first instance to wake wins; a copy that a reloaded scene brings
// along destroys its own scene object.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Runtime.h"

namespace game {

template <class T>
class SingletonBehaviour : public engine::Behaviour {
public:
    // The slot; when it is empty, the first active T of the loaded scenes (possibly none).
    static T* Instance() {
        if (!_instance) {
            if (engine::Runtime* runtime = engine::Runtime::Current()) {
                _instance = runtime->FindObjectOfType<T>();
            }
        }
        return _instance.Get();
    }

    // A copy that found another instance in place when it woke; it goes at the end of the frame.
    bool IsDuplicate() const { return _duplicate; }

protected:
    // Subclasses call this first, then do their own creation work, which a duplicate runs too.
    void Awake() override {
        if (Instance() != static_cast<T*>(this)) {
            _duplicate = true;
            GetRuntime().Destroy(GetSceneObject());
            return;
        }
        GetRuntime().Scenes().KeepAlive(GetSceneObject());
    }

    // Subclasses that override this call it too.
    void OnDestroy() override {
        if (_instance.Get() == static_cast<T*>(this)) {
            _instance.Reset();
        }
    }

private:
    static inline engine::Ref<T> _instance;
    bool _duplicate = false;
};

}  // namespace game
