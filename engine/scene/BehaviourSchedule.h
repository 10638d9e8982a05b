// The runtime's lists of behaviours for each update phase, in execution order and then creation
// order. Behaviours join when they wake and leave when destroyed; entries added while a phase
// runs join at the start of the next phase. Leaving costs the same however many behaviours there
// are: each behaviour knows its place, which is cleared at once and closed up after the phase.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace engine {

class Behaviour;

class BehaviourSchedule {
public:
    // Where one behaviour stands in the schedule; kept on the behaviour itself.
    struct Slot {
        enum class List : uint8_t { None, Pending, Ordered };
        List list = List::None;
        // The execution order it was filed under, and its index in that list or in the pending one.
        int order = 0;
        size_t index = 0;
        // Its entries in the start queue (one for each time it went live before its start).
        int startEntries = 0;
    };

    void Register(Behaviour& behaviour);
    void Unregister(Behaviour& behaviour);
    void QueueStart(Behaviour& behaviour);

    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void ForEachAwake(const std::function<void(Behaviour&)>& visit);

    size_t Count() const { return count_; }

private:
    template <class Call>
    void RunPhase(Call call);
    void MergePending();
    void Compact();

    std::map<int, std::vector<Behaviour*>> byOrder_;
    std::vector<Behaviour*> pending_;
    std::vector<Behaviour*> startQueue_;
    uint64_t nextSequence_ = 1;
    size_t count_ = 0;
    bool hasHoles_ = false;
};

}  // namespace engine
