/*
 * Implements the handle on a weak pointer, so it does not keep a tween alive and calls on an
 * expired one fall through. Setters reach the tween's own core, with delay and loops refused once
 * it is in a sequence. Controls go through Controllable, which gives null for a nested tween.
 * Queries about being active or playing ask the root, since the sequence drives what is inside it.
 */
#include "engine/tween/Tween.h"

#include <cassert>

#include "engine/tween/TweenCore.h"

namespace engine {

// The returned pointer keeps the core alive until the caller is done, even if a callback run by
// the control drops other references to it.
std::shared_ptr<detail::TweenCore> Tween::Controllable() const {
    auto core = core_.lock();
    return core && !core->Nested() ? core : nullptr;
}

namespace {

// Loops and delays place a tween on its sequence's timeline; they cannot change once it is there.
bool CanChangeSpan(const detail::TweenCore& core) {
    // Where asserts are compiled out, the false answer makes the setter do nothing.
    assert(!core.Nested() && "a tween's delay and loops are fixed once it is in a sequence");
    return !core.Nested();
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
    if (auto core = core_.lock()) {
        core->SetEase(ease);
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // The sequence recorded the span at placement, so a delay added later would push the tween's
    // end outside its slot.
    if (auto core = core_.lock(); core && CanChangeSpan(*core)) {
        core->SetDelay(seconds);
    }
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto core = core_.lock(); core && CanChangeSpan(*core)) {
        core->SetLoops(count, type);
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto core = core_.lock()) {
        core->SetRelative(relative);
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto core = core_.lock()) {
        core->SetAutoKill(autoKill);
    }
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    if (auto core = core_.lock()) {
        core->SetTarget(target);
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (auto core = core_.lock()) {
        core->SetOnStart(std::move(callback));
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto core = core_.lock()) {
        core->SetOnUpdate(std::move(callback));
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto core = core_.lock()) {
        core->SetOnComplete(std::move(callback));
    }
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto core = Controllable()) {
        core->Kill(complete);
    }
}

void Tween::Pause() {
    if (auto core = Controllable()) {
        core->Pause();
    }
}

void Tween::Play() {
    if (auto core = Controllable()) {
        core->Play();
    }
}

void Tween::Restart() {
    if (auto core = Controllable()) {
        core->Restart();
    }
}

void Tween::Rewind() {
    if (auto core = Controllable()) {
        core->Rewind();
    }
}

bool Tween::IsActive() const {
    auto core = core_.lock();
    return core && !core->Root().Killed();
}

bool Tween::IsPlaying() const {
    auto core = core_.lock();
    if (!core) {
        return false;
    }
    const detail::TweenCore& root = core->Root();
    // A nested tween past its own end still counts as playing while its sequence plays.
    return !root.Killed() && !root.Paused() && !root.Complete();
}

bool Tween::IsComplete() const {
    auto core = core_.lock();
    // Completion is asked of the tween itself, so a nested one can be complete before its sequence
    // is.
    return core && !core->Root().Killed() && core->Complete();
}

float Tween::Duration() const {
    auto core = core_.lock();
    // An expired handle reads 0, just as a zero-length tween does; IsActive tells them apart.
    return core ? static_cast<float>(core->Duration()) : 0.0f;
}

WaitUntil Tween::WaitForCompletion() const {
    // The lambda holds a copy of the handle, so the caller's may go away. Both tests are needed:
    // an auto-killed tween ends up inactive, while a kept one stays active and only turns
    // complete. An empty handle ends the wait at the first check.
    return WaitUntil{[handle = *this] { return !handle.IsActive() || handle.IsComplete(); }};
}

}  // namespace engine
