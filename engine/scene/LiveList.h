// The live components of one kind, for the systems that visit every one of them each frame (the
// renderers). A component joins when it goes live and leaves when it stops being live; both cost
// constant time however long the list, because the last member takes a leaver's place. The order is
// therefore not the order of joining: a visitor that needs an order sorts for it.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class LiveList {
public:
    // A member's place in its list, kept by the member. A copied component starts outside any list.
    class Slot {
    public:
        Slot() = default;
        Slot(const Slot& /*other*/) {}
        Slot& operator=(const Slot& /*other*/) { return *this; }

        bool Listed() const { return index_ != Unlisted; }

    private:
        friend class LiveList;
        static constexpr size_t Unlisted = static_cast<size_t>(-1);
        size_t index_ = Unlisted;
    };

    void Add(T& member, Slot& slot) {
        if (slot.Listed()) {
            return;
        }
        slot.index_ = members_.size();
        members_.push_back(&member);
        slots_.push_back(&slot);
    }

    void Remove(Slot& slot) {
        if (!slot.Listed()) {
            return;
        }
        const size_t index = slot.index_;
        members_[index] = members_.back();
        slots_[index] = slots_.back();
        slots_[index]->index_ = index;
        members_.pop_back();
        slots_.pop_back();
        slot.index_ = Slot::Unlisted;
    }

    const std::vector<T*>& Members() const { return members_; }

private:
    std::vector<T*> members_;
    std::vector<Slot*> slots_;
};

}  // namespace engine
