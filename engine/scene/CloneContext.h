// The map from a cloned tree's source objects to their copies, handed to components so that their
// references into the tree follow the copy. References to objects outside the tree stay as they are.
#pragma once

#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class CloneContext {
public:
    void Add(const Object& source, Object& copy) { copies_[&source] = &copy; }

    template <class T>
    void Remap(Ref<T>& reference) const {
        if (T* target = reference.Get()) {
            if (auto it = copies_.find(target); it != copies_.end()) {
                reference = Ref<T>(dynamic_cast<T*>(it->second));
            }
        }
    }

    template <class T>
    T* CopyOf(const T* source) const {
        auto it = copies_.find(source);
        return it == copies_.end() ? nullptr : dynamic_cast<T*>(it->second);
    }

private:
    std::unordered_map<const Object*, Object*> copies_;
};

}  // namespace engine
