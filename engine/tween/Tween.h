// A handle to one tween or sequence: a small value that TweenManager's factories return. Setters chain
//   tweens.Move(transform, end, 1.0f).SetEase(Ease::InOutQuad).SetDelay(0.5f).OnComplete(done);
// and every call is safe on a handle whose tween is gone (killed, completed, or its target
// destroyed): it does nothing, and the queries read false.
//
// A tween that has been put into a sequence is driven by that sequence: its controls (Kill, Pause,
// Play, Restart, Rewind) do nothing, its queries read the sequence's state, and its delay and loops
// are fixed once it is placed. Control the sequence instead.
#pragma once

#include <functional>
#include <memory>

#include "engine/routine/Waits.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;
class TweenManager;
class Sequence;

namespace detail {
class TweenCore;
}

enum class LoopType {
    Restart,  // each loop plays from the start again
    Yoyo,     // every other loop plays backwards
};

class Tween {
public:
    // An empty handle: every call does nothing.
    Tween() = default;

    Tween& SetEase(Ease ease);
    // Seconds before the tween starts; the start value is read when the delay is over.
    Tween& SetDelay(float seconds);
    // count plays in all (1 = no repeat), or -1 to loop until killed. A tween that loops forever
    // never completes; a zero-length tween plays once.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // The end value becomes an offset from the start value (a rotation is applied after the start).
    // Jumps and paths take their end and points as offsets too. Sequences ignore it.
    Tween& SetRelative(bool relative = true);
    // false keeps a completed tween so that it can be rewound or restarted; it then lives until killed.
    Tween& SetAutoKill(bool autoKill);
    // Ties the tween to an engine object: it dies quietly with the object, and KillTweensOf(&object)
    // finds it. This replaces the target the tween was made with (a material tween tied to its
    // object is then found by the object, not the material). The shortcuts set their target
    // themselves; tweens made with To() should set one whenever the getter or setter reaches into
    // an object.
    Tween& SetTarget(const Object& target);

    // Once, when the tween first starts (after its delay).
    Tween& OnStart(std::function<void()> callback);
    // Every time the tween plays a step, after the value is applied.
    Tween& OnUpdate(std::function<void()> callback);
    // Once the last loop has played (or when killed with complete); never for a killed tween.
    Tween& OnComplete(std::function<void()> callback);

    // complete = true first sends the tween to its end (a tween that loops forever to the end of its
    // current loop), with its callbacks, as if it had played there.
    void Kill(bool complete = false);
    void Pause();
    void Play();
    // Back to the start (delay included) and playing.
    void Restart();
    // Back to the start (delay included), paused; the target shows the start value.
    void Rewind();

    // Not yet killed (a completed tween that is auto-killed is no longer active).
    bool IsActive() const;
    // Active, not paused and not complete.
    bool IsPlaying() const;
    // Active and at its end (only tweens kept with SetAutoKill(false) stay complete and active).
    bool IsComplete() const;
    // Seconds of one loop, without the delay.
    float Duration() const;

    // co_await from a timed routine: resumes in the first frame after the tween completed or
    // was killed.
    WaitUntil WaitForCompletion() const;

private:
    friend class TweenManager;
    friend class Sequence;

    explicit Tween(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    // The core when the handle may control it: alive and not inside a sequence.
    std::shared_ptr<detail::TweenCore> Controllable() const;

    std::weak_ptr<detail::TweenCore> core_;
};

}  // namespace engine
