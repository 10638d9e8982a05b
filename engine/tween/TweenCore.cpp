/*
 * Keeps a tween's clock in seconds and turns it into points that a subclass renders. Advance or
 * GotoFromParent sets the position, At converts it to a loop and a progress, PlayForward or
 * PlayBackward splits the way there at loop boundaries, and ShowPoint calls Render and records the
 * result. Top-level operations run through RunExclusive, which holds back a rewind, restart or
 * completing kill asked for by a callback. A plain kill just sets a flag, so Halted is tested
 * after renders and callbacks, on the root of the tree.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine::detail {

TweenCore::TweenCore(double duration, Ease ease) : duration_(std::max(0.0, duration)), ease_(ease) {}

TweenCore::CallbackSet& TweenCore::Callbacks() {
    if (!callbacks_) {
        callbacks_ = std::make_unique<CallbackSet>();
    }
    return *callbacks_;
}

void TweenCore::SetDelay(double seconds) {
    delay_ = std::max(0.0, seconds);
}

void TweenCore::SetLoops(int count, LoopType type) {
    // Any negative count means forever and is stored as -1, while 0 is raised to 1: -5 becomes -1
    // and 0 becomes 1.
    loops_ = count < 0 ? -1 : std::max(1, count);
    loopType_ = type;
}

void TweenCore::SetTarget(const Object& target) {
    targetKey_ = &target;
    target_ = Ref<const Object>(&target);
    watchesTarget_ = true;
}

TweenCore& TweenCore::Root() {
    TweenCore* node = this;
    while (node->parent_) {
        node = node->parent_;
    }
    return *node;
}

const TweenCore& TweenCore::Root() const {
    const TweenCore* node = this;
    while (node->parent_) {
        node = node->parent_;
    }
    return *node;
}

double TweenCore::Span() const {
    return delay_ + duration_ * (loops_ > 0 ? loops_ : 1);
}

double TweenCore::TotalSpan() const {
    return LoopsForever() ? std::numeric_limits<double>::infinity() : Span();
}

// With duration 0.5, no delay and 3 loops, position 0.7 gives loop 1 at progress 0.4. Position
// 0.999995 gives loop 2 at progress 0, although its offset into that loop is slightly negative.
// From 1.5 on the result stays at loop 2, progress 1, and never becomes a loop 3.
TweenCore::Point TweenCore::At(double position, bool forward) const {
    const double sinceDelay = position - delay_;
    if (duration_ <= 0.0) {
        // A zero-length tween has no inside: it is at its end once reached, at its start when left.
        const bool reached = forward ? sinceDelay >= -TimeTolerance : sinceDelay > TimeTolerance;
        return {0, reached ? 1.0 : 0.0};
    }
    if (!LoopsForever() && sinceDelay >= duration_ * loops_ - TimeTolerance) {
        return {loops_ - 1, 1.0};
    }
    // Within the tolerance of a loop's start counts as its start.
    const auto loop = static_cast<int64_t>(std::floor(std::max(0.0, sinceDelay + TimeTolerance) / duration_));
    const double intoLoop = sinceDelay - static_cast<double>(loop) * duration_;
    return {loop, intoLoop < TimeTolerance ? 0.0 : std::min(intoLoop / duration_, 1.0)};
}

double TweenCore::Played(const Point& point) const {
    const bool backwards = loopType_ == LoopType::Yoyo && point.loop % 2 == 1;
    return backwards ? 1.0 - point.progress : point.progress;
}

bool TweenCore::IsEnd(const Point& point) const {
    const int lastLoop = (duration_ > 0.0 ? loops_ : 1) - 1;
    return !LoopsForever() && point.loop == lastLoop && point.progress >= 1.0;
}

// Render runs before the fields are updated, so inside it Timeline() still gives the previous
// point. played_ is stored before easing, because the direction and jump tests compare linear
// progress.
void TweenCore::ShowPoint(const Point& point, bool play, bool inclusive, bool forward) {
    const double played = Played(point);
    const double fraction = ease_ == Ease::Linear ? played : Evaluate(ease_, played);
    const double timeline = duration_ * fraction;
    Render(timeline, fraction, forward, play, inclusive);
    point_ = point;
    played_ = played;
    timeline_ = timeline;
}

// Direction follows the played progress, not the clock: in an odd yoyo loop a clock that moves
// forward makes the progress fall, so Render gets forward as false.
void TweenCore::ShowPoint(const Point& point, bool play, bool inclusive) {
    ShowPoint(point, play, inclusive, Played(point) >= played_);
}

void TweenCore::PlayForward(const Point& target, bool play) {
    bool inclusive = false;
    // started_ stays set through a rewind, so Begin and onStart do not run again on a restart.
    if (!started_) {
        started_ = true;
        Begin();
        if (Halted()) {
            return;
        }
        Invoke(&CallbackSet::onStart);
        if (Halted()) {
            return;
        }
        inclusive = true;
    } else if (target == point_) {
        return;
    }
    if (target.loop == point_.loop) {
        ShowPoint(target, play, inclusive);
    } else {
        // Finish the loop we are in, then enter the target's loop from its start. Loops skipped
        // in between (a frame longer than a loop) leave nothing to show.
        ShowPoint({point_.loop, 1.0}, play, inclusive);
        if (Halted()) {
            return;
        }
        const Point loopStart{target.loop, 0.0};
        // Entering loop 1 of a Restart tween takes played_ from 1 to 0, so it must jump back
        // silently first. A yoyo going from loop 0 to loop 1 needs no jump, since both points play
        // as 1; one that skips from 0 to 2 does.
        const bool jump = Played(loopStart) != played_;
        if (jump) {
            ShowPoint(loopStart, false, false, false);
            if (Halted()) {
                return;
            }
        }
        ShowPoint(target, play, jump);
    }
    if (Halted()) {
        return;
    }
    if (play) {
        Invoke(&CallbackSet::onUpdate);
        if (Halted()) {
            return;
        }
    }
    if (IsEnd(target) && !complete_) {
        complete_ = true;
        Invoke(&CallbackSet::onComplete);
    }
}

void TweenCore::PlayBackward(const Point& target, bool play) {
    if (!started_ || target == point_) {
        return;
    }
    if (target.loop == point_.loop) {
        ShowPoint(target, play, false);
    } else {
        ShowPoint({point_.loop, 0.0}, play, false);
        if (Halted()) {
            return;
        }
        const Point loopEnd{target.loop, 1.0};
        const bool jump = Played(loopEnd) != played_;
        if (jump) {
            ShowPoint(loopEnd, false, false, true);
            if (Halted()) {
                return;
            }
        }
        ShowPoint(target, play, jump);
    }
    if (Halted()) {
        return;
    }
    complete_ = false;
    if (play) {
        Invoke(&CallbackSet::onUpdate);
    }
}

void TweenCore::Finish() {
    // A tween that loops forever finishes the loop it is in. IsEnd is never true for it, so the
    // block below has to complete it. With delay 1, duration 2 and 3 loops, the position becomes 1
    // + 2 * 3 = 7.
    const Point end = LoopsForever() ? Point{started_ ? point_.loop : 0, 1.0}
                                     : Point{(duration_ > 0.0 ? loops_ : 1) - 1, 1.0};
    position_ = delay_ + duration_ * static_cast<double>(end.loop + 1);
    PlayForward(end, true);
    if (!Halted() && !complete_) {
        complete_ = true;
        Invoke(&CallbackSet::onComplete);
    }
}

void TweenCore::JumpToStart() {
    position_ = 0.0;
    if (started_ && point_ != Point{}) {
        ShowPoint({}, false, false, false);
    }
    complete_ = false;
}

void TweenCore::GotoFromParent(double position, bool forward, bool play) {
    position_ = position;
    if (forward) {
        if (!started_ && position - delay_ < -TimeTolerance) {
            return;
        }
        PlayForward(At(position, true), play);
    } else {
        PlayBackward(At(position, false), play);
    }
}

template <class Operation>
void TweenCore::RunExclusive(Operation operation) {
    busy_ = true;
    operation();
    // This is a loop because a command's own callbacks can ask for another. The auto-kill test
    // comes after it, so a restart requested in onComplete clears complete_ first and the tween
    // lives on.
    while (!killed_ && pending_ != Command::None) {
        Execute(std::exchange(pending_, Command::None));
    }
    if (complete_ && autoKill_) {
        killed_ = true;
    }
    busy_ = false;
}

void TweenCore::Execute(Command command) {
    switch (command) {
        case Command::None:
            break;
        case Command::Rewind:
            JumpToStart();
            playing_ = false;
            break;
        case Command::Restart:
            JumpToStart();
            playing_ = true;
            break;
        case Command::CompleteAndKill:
            Finish();
            killed_ = true;
            break;
    }
}

void TweenCore::Advance(double deltaSeconds) {
    if (killed_ || !playing_ || complete_ || parent_) {
        return;
    }
    RunExclusive([this, deltaSeconds] {
        position_ = std::min(position_ + std::max(0.0, deltaSeconds), TotalSpan());
        // Still inside the delay, so the start values must not be read yet.
        if (!started_ && position_ - delay_ < -TimeTolerance) {
            return;
        }
        PlayForward(At(position_, true), true);
    });
}

void TweenCore::Kill(bool complete) {
    if (killed_) {
        return;
    }
    if (!complete) {
        killed_ = true;
    } else if (busy_) {
        // pending_ holds a single command, so the last request made during a step wins.
        pending_ = Command::CompleteAndKill;
    } else {
        RunExclusive([this] { Execute(Command::CompleteAndKill); });
    }
}

void TweenCore::Restart() {
    if (killed_) {
        return;
    }
    if (busy_) {
        pending_ = Command::Restart;
    } else {
        RunExclusive([this] { Execute(Command::Restart); });
    }
}

void TweenCore::Rewind() {
    if (killed_) {
        return;
    }
    if (busy_) {
        pending_ = Command::Rewind;
    } else {
        RunExclusive([this] { Execute(Command::Rewind); });
    }
}

void TweenCore::Invoke(std::function<void()> CallbackSet::*callback) {
    if (callbacks_) {
        Invoke((*callbacks_).*callback);
    }
}

void TweenCore::Invoke(std::function<void()>& callback) {
    if (!callback) {
        return;
    }
    // Moving the function out first keeps it alive if it assigns a new callback to its own slot.
    // That replacement is then kept; otherwise the original goes back.
    std::function<void()> running = std::move(callback);
    callback = nullptr;
    running();
    if (!callback) {
        callback = std::move(running);
    }
}

}  // namespace engine::detail
