// The clock shared by every tween and sequence: delay, loops, ease, callbacks, and the pause, kill,
// rewind and complete controls. Subclasses only say how to show a point of one loop. Internal to
// engine/tween; game code holds Tween handles.
//
// Time is kept in double seconds and compared with a small tolerance, so that frame steps that sum
// to a duration (sixty 1/60 s frames to 1 s) end the tween on that very frame even though the sum
// and the float duration are not bit-equal.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

// Seconds within which two points of a tween's clock count as the same.
inline constexpr double TimeTolerance = 1e-5;

class TweenCore {
public:
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings
    void SetEase(Ease ease) { ease_ = ease; }
    void SetDelay(double seconds);
    void SetLoops(int count, LoopType type);
    virtual void SetRelative(bool /*relative*/) {}
    void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
    void SetTarget(const Object& target);
    // A target that is not an engine object (a shared material): found by KillTweensOf, never dies.
    void SetTargetKey(const void* key) { targetKey_ = key; }
    void SetOnStart(std::function<void()> callback) { Callbacks().onStart = std::move(callback); }
    void SetOnUpdate(std::function<void()> callback) { Callbacks().onUpdate = std::move(callback); }
    void SetOnComplete(std::function<void()> callback) { Callbacks().onComplete = std::move(callback); }

    // State
    bool Killed() const { return killed_; }
    bool Paused() const { return !playing_; }
    bool Complete() const { return complete_; }
    bool HasStarted() const { return started_; }
    bool Nested() const { return parent_ != nullptr; }
    TweenCore& Root();
    const TweenCore& Root() const;
    double Duration() const { return duration_; }
    // Delay plus every loop; a tween that loops forever counts one loop.
    double Span() const;
    bool LoopsForever() const { return loops_ < 0 && duration_ > 0.0; }

    // Top-level controls, from handles and the manager.
    void Advance(double deltaSeconds);
    void Kill(bool complete);
    void Pause() { playing_ = false; }
    void Play() { playing_ = !killed_; }
    void Restart();
    void Rewind();

    // Targets: every engine object this tween (or any tween inside it) is tied to is still alive.
    virtual bool TargetsAlive() const { return TargetAlive(); }
    virtual bool TargetsKey(const void* key) const { return key && key == targetKey_; }

    // A sequence moves the tweens inside it to `position` seconds of their own clock.
    void AttachTo(TweenCore& parent) { parent_ = &parent; }
    void DetachFromParent() { parent_ = nullptr; }
    void GotoFromParent(double position, bool forward, bool play);

protected:
    TweenCore(double duration, Ease ease);

    // Reads the start values; called once, when the tween first starts.
    virtual void Begin() {}
    // Shows the point `fraction` (eased progress through one loop) of the tween, `timeline` =
    // fraction x duration. `forward` says which way the point moved since the last call, `play`
    // whether that is playing (callbacks on the way fire) or a jump (rewind, loop restart);
    // `inclusive` that the point it moved from counts as passed too (a fresh start of a loop).
    virtual void Render(double timeline, double fraction, bool forward, bool play, bool inclusive) = 0;

    bool TargetAlive() const { return !watchesTarget_ || static_cast<bool>(target_); }
    // The target died under a running tween: the whole tree goes, without callbacks.
    void HaltQuietly() { Root().killed_ = true; }
    bool Halted() const { return Root().killed_; }
    // Runs a callback so that it may replace itself or kill its tween while it runs.
    static void Invoke(std::function<void()>& callback);

    void SetDuration(double seconds) { duration_ = seconds; }
    // Where on one loop's timeline (in seconds) the tween was last shown.
    double Timeline() const { return timeline_; }

private:
    enum class Command { None, Rewind, Restart, CompleteAndKill };

    struct CallbackSet {
        std::function<void()> onStart;
        std::function<void()> onUpdate;
        std::function<void()> onComplete;
    };

    // A point of the clock after the delay: the loop and the linear progress through it in [0, 1].
    struct Point {
        int64_t loop = 0;
        double progress = 0.0;
        bool operator==(const Point&) const = default;
    };

    Point At(double position, bool forward) const;
    // Progress through the loop as the tween plays it (backwards in the odd loops of a yoyo).
    double Played(const Point& point) const;
    bool IsEnd(const Point& point) const;
    double TotalSpan() const;
    void PlayForward(const Point& target, bool play);
    void PlayBackward(const Point& target, bool play);
    void ShowPoint(const Point& point, bool play, bool inclusive, bool forward);
    void ShowPoint(const Point& point, bool play, bool inclusive);
    void Finish();
    void JumpToStart();
    // Runs a top-level operation; controls asked for by its callbacks wait until it is over.
    template <class Operation>
    void RunExclusive(Operation operation);
    void Execute(Command command);
    void Invoke(std::function<void()> CallbackSet::*callback);
    CallbackSet& Callbacks();

    // What every frame's step reads comes first, so that a step touches as few cache lines as it can.
    double position_ = 0.0;  // seconds of the clock, delay included
    double duration_;
    double delay_ = 0.0;
    double timeline_ = 0.0;
    double played_ = 0.0;  // Played(point_)
    Point point_;          // the point last shown
    int loops_ = 1;
    Ease ease_;
    LoopType loopType_ = LoopType::Restart;
    Command pending_ = Command::None;
    bool started_ = false;
    bool playing_ = true;
    bool complete_ = false;
    bool killed_ = false;
    bool busy_ = false;
    bool autoKill_ = true;
    bool watchesTarget_ = false;
    TweenCore* parent_ = nullptr;
    Ref<const Object> target_;
    const void* targetKey_ = nullptr;
    // Most tweens have no callbacks; they keep only this pointer.
    std::unique_ptr<CallbackSet> callbacks_;
};

}  // namespace engine::detail
