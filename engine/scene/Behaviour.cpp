#include "engine/scene/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

// The action is taken by value so that the coroutine frame owns it; a reference could dangle
// before the wait ends.
Routine DelayedAction(float seconds, std::function<void()> action) {
    co_await WaitForSeconds{seconds};
    action();
}

Routine NextFrameAction(std::function<void()> action) {
    co_await WaitForNextFrame{};
    action();
}

}  // namespace

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!GetSceneObject().ActiveInHierarchy() || IsBeingDestroyed()) {
        Log::Warning("{}: a routine cannot start on an inactive object", GetSceneObject().Name());
        return {};
    }
    return GetRuntime().Routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    GetRuntime().Routines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
    GetRuntime().Routines().StopAllOwnedBy(*this);
}

RoutineHandle Behaviour::RunDelayed(float seconds, std::function<void()> action) {
    return StartRoutine(DelayedAction(seconds, std::move(action)));
}

RoutineHandle Behaviour::RunNextFrame(std::function<void()> action) {
    return StartRoutine(NextFrameAction(std::move(action)));
}

const Time& Behaviour::GetTime() const {
    return GetRuntime().GetTime();
}

void Behaviour::NotifyTriggerEnter(Collider& other) {
    if (IsLive()) {
        OnTriggerEnter(other);
    }
}

void Behaviour::NotifyTriggerExit(Collider& other) {
    if (IsLive()) {
        OnTriggerExit(other);
    }
}

void Behaviour::NotifyApplicationPause(bool paused) {
    OnApplicationPause(paused);
}

void Behaviour::NotifyApplicationQuit() {
    OnApplicationQuit();
}

void Behaviour::HandleAwake() {
    // Registered before Awake, so a behaviour woken from inside this Awake gets a later sequence
    // number.
    GetRuntime().Behaviours().Register(*this);
    Awake();
}

void Behaviour::HandleEnable() {
    // Going live twice before the start pass queues it twice; RunStarts checks started_ again, so
    // Start still runs once.
    if (!started_) {
        GetRuntime().Behaviours().QueueStart(*this);
    }
    OnEnable();
}

void Behaviour::HandleDisable() {
    OnDisable();
    // Deactivating the object stops its routines; disabling only the behaviour does not.
    if (!GetSceneObject().ActiveInHierarchy() || IsBeingDestroyed()) {
        StopAllRoutines();
    }
}

void Behaviour::HandleDestroy() {
    OnDestroy();
    StopAllRoutines();
    GetRuntime().Behaviours().Unregister(*this);
}

}  // namespace engine
