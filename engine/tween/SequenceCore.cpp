/*
 * Holds tweens and callbacks on one timeline and plays them from Render. The placing calls check
 * that a change is allowed, then go through Place or PlaceCallback to Add, which keeps items_
 * sorted and the duration long enough. An interval stores no item and only moves lastStart_ and
 * the duration. Render compares the former time with the new one to choose the callbacks to fire,
 * and gives the tweens it reaches their local time.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cassert>

namespace engine::detail {

// A sequence keeps its own time linear unless told otherwise; the tweens inside carry the eases.
SequenceCore::SequenceCore() : TweenCore(0.0, Ease::Linear) {}

// A tween shared elsewhere can outlive the sequence, so its link to this parent is cut here.
SequenceCore::~SequenceCore() {
    for (Item& item : items_) {
        if (item.tween) {
            item.tween->DetachFromParent();
        }
    }
}

bool SequenceCore::CanPlace(const std::shared_ptr<TweenCore>& tween) const {
    const bool placeable = CanChange() && tween && tween.get() != this && !tween->Nested() &&
                           !tween->HasStarted() && !tween->Killed();
    assert(placeable && "a tween joins one sequence, before either has played");
    assert((!tween || !tween->LoopsForever()) && "a tween inside a sequence cannot loop forever");
    return placeable;
}

// upper_bound lands behind items with an equal start, so ties keep the order of placement: a new
// start of 1 among 0, 1, 1, 2 goes just before the 2.
void SequenceCore::Add(Item item) {
    const auto after =
        std::upper_bound(items_.begin(), items_.end(), item.start,
                         [](double start, const Item& placed) { return start < placed.start; });
    SetDuration(std::max(Duration(), item.start + item.span));
    items_.insert(after, std::move(item));
}

void SequenceCore::Place(double start, const std::shared_ptr<TweenCore>& tween) {
    tween->AttachTo(*this);
    lastStart_ = start;
    // The span is read once, so the tween's delay and loops must be set before it is placed.
    Add({start, tween->Span(), tween, nullptr});
}

void SequenceCore::PlaceCallback(double start, std::function<void()> callback) {
    lastStart_ = start;
    // A callback has no span, but one inserted at 5 in a sequence of 3 seconds still stretches it
    // to 5.
    Add({start, 0.0, nullptr, std::move(callback)});
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) {
    if (!CanPlace(tween)) {
        return false;
    }
    // Duration() is the furthest end, not the end of the last item: after tweens of 1 and 2
    // seconds joined at 0, this one starts at 2.
    Place(Duration(), tween);
    return true;
}

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) {
    if (!CanPlace(tween)) {
        return false;
    }
    Place(lastStart_, tween);
    return true;
}

bool SequenceCore::Insert(double atSeconds, const std::shared_ptr<TweenCore>& tween) {
    if (!CanPlace(tween)) {
        return false;
    }
    Place(std::max(0.0, atSeconds), tween);
    return true;
}

bool SequenceCore::AppendInterval(double seconds) {
    assert(CanChange() && "a sequence cannot change once it has played");
    if (!CanChange()) {
        return false;
    }
    // Set before the duration grows, so a Join after an interval starts together with the
    // interval.
    lastStart_ = Duration();
    SetDuration(Duration() + std::max(0.0, seconds));
    return true;
}

bool SequenceCore::AppendCallback(std::function<void()> callback) {
    assert(CanChange() && "a sequence cannot change once it has played");
    if (!CanChange()) {
        return false;
    }
    PlaceCallback(Duration(), std::move(callback));
    return true;
}

bool SequenceCore::InsertCallback(double atSeconds, std::function<void()> callback) {
    assert(CanChange() && "a sequence cannot change once it has played");
    if (!CanChange()) {
        return false;
    }
    PlaceCallback(std::max(0.0, atSeconds), std::move(callback));
    return true;
}

// One dead target, even inside a nested sequence, makes the answer false for the whole sequence.
bool SequenceCore::TargetsAlive() const {
    return TargetAlive() && std::ranges::all_of(items_, [](const Item& item) {
               return !item.tween || item.tween->TargetsAlive();
           });
}

bool SequenceCore::TargetsKey(const void* key) const {
    return TweenCore::TargetsKey(key) || std::ranges::any_of(items_, [key](const Item& item) {
               return item.tween && item.tween->TargetsKey(key);
           });
}

void SequenceCore::Render(double timeline, double /*fraction*/, bool forward, bool play, bool inclusive) {
    const double from = Timeline();
    if (forward) {
        for (Item& item : items_) {
            if (item.start > timeline + TimeTolerance) {
                break;
            }
            if (item.tween) {
                // Tweens already passed are held at their end: with start 2 and span 1, time 2.5
                // gives 0.5 and time 5 gives 1.
                item.tween->GotoFromParent(std::clamp(timeline - item.start, 0.0, item.span), true, play);
            } else if (play && (item.start > from + TimeTolerance ||
                                (inclusive && item.start >= from - TimeTolerance))) {
                // Fires for starts after the former time and up to the new one; a callback at 0
                // with the former time also 0 needs inclusive.
                Invoke(item.callback);
            }
            // A callback or an inner tween may have halted this sequence, and then no further item
            // may be shown.
            if (Halted()) {
                return;
            }
        }
        return;
    }
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        Item& item = *it;
        // Not reached yet, so there is nothing to undo; earlier items may still follow in this
        // reverse walk, hence no break.
        if (item.start > from + TimeTolerance) {
            continue;
        }
        if (item.tween) {
            // Going from 3 back to 1, a tween that starts at 2 is clamped to 0 and shows its start
            // value.
            item.tween->GotoFromParent(std::clamp(timeline - item.start, 0.0, item.span), false, play);
        } else if (play && item.start >= timeline - TimeTolerance &&
                   (item.start < from - TimeTolerance || (inclusive && item.start <= from + TimeTolerance))) {
            Invoke(item.callback);
        }
        if (Halted()) {
            return;
        }
    }
}

}  // namespace engine::detail
