#include "engine/scene/BehaviourSchedule.h"

#include <algorithm>

#include "engine/scene/Behaviour.h"

namespace engine {

void BehaviourSchedule::Register(Behaviour& behaviour) {
    behaviour.sequence_ = nextSequence_++;
    pending_.push_back(&behaviour);
    ++count_;
}

void BehaviourSchedule::Unregister(Behaviour& behaviour) {
    for (auto& [order, list] : byOrder_) {
        if (auto it = std::ranges::find(list, &behaviour); it != list.end()) {
            *it = nullptr;
            hasHoles_ = true;
            --count_;
            break;
        }
    }
    if (auto it = std::ranges::find(pending_, &behaviour); it != pending_.end()) {
        pending_.erase(it);
        --count_;
    }
    std::ranges::replace(startQueue_, &behaviour, static_cast<Behaviour*>(nullptr));
}

void BehaviourSchedule::QueueStart(Behaviour& behaviour) {
    startQueue_.push_back(&behaviour);
}

void BehaviourSchedule::RunStarts() {
    // Behaviours that go live during a Start are started in the same pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Behaviour* behaviour = startQueue_[i];
        if (behaviour && behaviour->IsLive() && !behaviour->started_) {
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
        byOrder_[behaviour->ExecutionOrder()].push_back(behaviour);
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
    }
}

}  // namespace engine
