// A behaviour is game logic on a scene object. The runtime calls its hooks in this order:
//   Awake        once, when its object is first active in the hierarchy
//   OnEnable     each time it becomes live (enabled on an active object)
//   Start        once, before its first FixedUpdate or Update
//   FixedUpdate  every fixed step (0.02 s), before the physics step
//   Update       every frame
//   LateUpdate   every frame, after routines and tweens
//   OnDisable    each time it stops being live
//   OnDestroy    once, when destroyed, if it was ever awake
// OnApplicationPause and OnApplicationQuit reach every behaviour that is awake; trigger hooks
// reach live behaviours on the collider's object and on the object of its rigid body.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/BehaviourSchedule.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider;

class Behaviour : public Component {
public:
    // Lower runs earlier in every update phase; 0 is the default, in creation order.
    virtual int ExecutionOrder() const { return 0; }

    // Routines stop when this behaviour's object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    // Runs the action once after `seconds` of game time (at the earliest in the next frame).
    RoutineHandle RunDelayed(float seconds, std::function<void()> action);
    // Runs the action once in the next frame.
    RoutineHandle RunNextFrame(std::function<void()> action);

    const Time& GetTime() const;
    bool HasStarted() const { return started_; }

    // Entry points for the physics world and the runtime.
    void NotifyTriggerEnter(Collider& other);
    void NotifyTriggerExit(Collider& other);
    void NotifyApplicationPause(bool paused);
    void NotifyApplicationQuit();

protected:
    Behaviour() = default;
    // A copy starts its own life: not started, not scheduled, no routines.
    Behaviour(const Behaviour& other) : Component(other) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class BehaviourSchedule;

    void HandleAwake() final;
    void HandleEnable() final;
    void HandleDisable() final;
    void HandleDestroy() final;

    bool started_ = false;
    uint64_t sequence_ = 0;
    BehaviourSchedule::Slot scheduleSlot_;
};

}  // namespace engine
