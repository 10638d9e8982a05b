// The listeners of one control event (a click, a changed value). Listeners run in the order they
// were added. A listener removed while the list is being invoked is not called any more; one added
// meanwhile waits for the next invocation. A copy starts empty: a cloned control is not wired to
// the listeners of its source.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    ListenerList() = default;
    ListenerList(const ListenerList&) {}
    ListenerList& operator=(const ListenerList&) = delete;

    // Returns an id for Remove.
    int Add(Listener listener) {
        const int id = nextId_++;
        slots_.push_back(std::make_shared<Slot>(Slot{id, std::move(listener), false}));
        return id;
    }

    // False when no listener has this id.
    bool Remove(int id) {
        for (auto it = slots_.begin(); it != slots_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->removed = true;
                slots_.erase(it);
                return true;
            }
        }
        return false;
    }

    void Clear() {
        for (const auto& slot : slots_) {
            slot->removed = true;
        }
        slots_.clear();
    }

    void Invoke(Args... args) const {
        const auto snapshot = slots_;
        for (const auto& slot : snapshot) {
            if (!slot->removed) {
                slot->listener(args...);
            }
        }
    }

private:
    struct Slot {
        int id;
        Listener listener;
        bool removed;
    };

    std::vector<std::shared_ptr<Slot>> slots_;
    int nextId_ = 1;
};

}  // namespace engine
