#include "engine/scene/BehaviourSchedule.h"

#include <algorithm>

#include "engine/scene/Behaviour.h"

namespace engine {

void BehaviourSchedule::Register(Behaviour& behaviour) {
    behaviour.sequence_ = nextSequence_++;
    behaviour.scheduleSlot_.list = Slot::List::Pending;
    behaviour.scheduleSlot_.index = pending_.size();
    pending_.push_back(&behaviour);
    ++count_;
}

void BehaviourSchedule::Unregister(Behaviour& behaviour) {
    Slot& slot = behaviour.scheduleSlot_;
    // A hole rather than an erase: a phase may be walking the list, and erasing would shift it.
    if (slot.list == Slot::List::Ordered) {
        byOrder_[slot.order][slot.index] = nullptr;
        hasHoles_ = true;
        --count_;
    } else if (slot.list == Slot::List::Pending) {
        pending_[slot.index] = nullptr;
        --count_;
    }
    slot.list = Slot::List::None;
    // Only a behaviour that leaves before its start, which is rare, is looked for in the queue.
    if (slot.startEntries > 0) {
        std::ranges::replace(startQueue_, &behaviour, static_cast<Behaviour*>(nullptr));
        slot.startEntries = 0;
    }
}

void BehaviourSchedule::QueueStart(Behaviour& behaviour) {
    ++behaviour.scheduleSlot_.startEntries;
    startQueue_.push_back(&behaviour);
}

void BehaviourSchedule::RunStarts() {
    // Behaviours that go live during a Start are started in the same pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Behaviour* behaviour = startQueue_[i];
        if (!behaviour) {
            continue;
        }
        --behaviour->scheduleSlot_.startEntries;
        if (behaviour->IsLive() && !behaviour->started_) {
            behaviour->started_ = true;
            behaviour->Start();
        }
    }
    // One that went dead before its start is queued again when it next goes live.
    startQueue_.clear();
}

template <class Call>
void BehaviourSchedule::RunPhase(Call call) {
    MergePending();
    for (auto& [order, list] : byOrder_) {
        // Index loop: a behaviour destroyed during the phase leaves a hole, never a shift.
        for (size_t i = 0; i < list.size(); ++i) {
            Behaviour* behaviour = list[i];
            if (behaviour && behaviour->started_ && behaviour->IsLive()) {
                call(*behaviour);
            }
        }
    }
    Compact();
}

void BehaviourSchedule::RunFixedUpdates() {
    RunPhase([](Behaviour& behaviour) { behaviour.FixedUpdate(); });
}

void BehaviourSchedule::RunUpdates() {
    RunPhase([](Behaviour& behaviour) { behaviour.Update(); });
}

void BehaviourSchedule::RunLateUpdates() {
    RunPhase([](Behaviour& behaviour) { behaviour.LateUpdate(); });
}

void BehaviourSchedule::ForEachAwake(const std::function<void(Behaviour&)>& visit) {
    MergePending();
    for (auto& [order, list] : byOrder_) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (Behaviour* behaviour = list[i]) {
                visit(*behaviour);
            }
        }
    }
}

void BehaviourSchedule::MergePending() {
    // Sequence numbers only grow, so appending keeps each order's list in creation order.
    for (Behaviour* behaviour : pending_) {
        if (!behaviour) {
            continue;
        }
        Slot& slot = behaviour->scheduleSlot_;
        slot.list = Slot::List::Ordered;
        slot.order = behaviour->ExecutionOrder();
        std::vector<Behaviour*>& list = byOrder_[slot.order];
        slot.index = list.size();
        list.push_back(behaviour);
    }
    pending_.clear();
}

void BehaviourSchedule::Compact() {
    if (!hasHoles_) {
        return;
    }
    hasHoles_ = false;
    for (auto& [order, list] : byOrder_) {
        std::erase(list, nullptr);
        for (size_t i = 0; i < list.size(); ++i) {
            list[i]->scheduleSlot_.index = i;
        }
    }
}

}  // namespace engine
