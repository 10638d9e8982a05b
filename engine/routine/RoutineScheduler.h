// Owns every running routine and resumes them at their points of the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"

namespace engine {

class Behaviour;

// Identifies one started routine; stays safe to use after the routine has ended.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

struct RoutineState {
    struct Seconds {
        double resumeAt;
    };
    struct NextFrame {};
    struct EndOfFrame {};
    struct Until {
        std::function<bool()> condition;
    };
    using Wait = std::variant<NextFrame, Seconds, EndOfFrame, Until>;

    Routine root;
    std::coroutine_handle<> current;
    Ref<Behaviour> owner;
    Wait wait;
    int64_t waitFrame = 0;
    uint64_t id = 0;
    bool stopped = false;
    class RoutineScheduler* scheduler = nullptr;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait; an empty handle if it finished in that first run.
    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAllOwnedBy(const Behaviour& owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const;

    // Frame step 5: resume the routines whose wait is over.
    void ResumeFramePass();
    // After the late updates: resume the routines waiting for the end of the frame.
    void ResumeEndOfFramePass();

    double Now() const { return time_.time; }
    // Called by the waits while their routine suspends.
    void SetWait(RoutineState& state, std::coroutine_handle<> suspended, RoutineState::Wait wait);

private:
    bool IsDue(const RoutineState& state) const;
    void Resume(RoutineState& state);
    void RemoveFinished();

    const Time& time_;
    std::vector<std::unique_ptr<RoutineState>> routines_;
    uint64_t nextId_ = 1;
    bool hasFinished_ = false;
};

}  // namespace engine
