// The inside of a sequence: tweens and callbacks placed on one timeline. Internal to engine/tween.
//
// Playing forwards, the items are shown in the order of their start times (then of placement), so
// that a tween that follows another reads its start value after the other has ended. Going back
// (yoyo, rewind, a loop that restarts) they are shown in the reverse order, so that where two
// tweens share a property the earlier one's start value is what remains.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

class SequenceCore final : public TweenCore {
public:
    SequenceCore();
    ~SequenceCore() override;

    // Items can be added until the sequence first plays or is placed in another sequence.
    bool CanChange() const { return !HasStarted() && !Nested() && !Killed(); }
    // Each returns false (and places nothing) when the sequence cannot change or the tween cannot
    // be placed: empty, killed, already started or already inside a sequence, or this sequence.
    bool Append(const std::shared_ptr<TweenCore>& tween);
    bool Join(const std::shared_ptr<TweenCore>& tween);
    bool Insert(double atSeconds, const std::shared_ptr<TweenCore>& tween);
    bool AppendInterval(double seconds);
    bool AppendCallback(std::function<void()> callback);
    bool InsertCallback(double atSeconds, std::function<void()> callback);

    bool TargetsAlive() const override;
    bool TargetsKey(const void* key) const override;

private:
    struct Item {
        double start = 0.0;
        double span = 0.0;
        std::shared_ptr<TweenCore> tween;  // or
        std::function<void()> callback;
    };

    bool CanPlace(const std::shared_ptr<TweenCore>& tween) const;
    void Place(double start, const std::shared_ptr<TweenCore>& tween);
    void PlaceCallback(double start, std::function<void()> callback);
    void Add(Item item);
    void Render(double timeline, double fraction, bool forward, bool play, bool inclusive) override;

    std::vector<Item> items_;  // by start time, then placement
    double lastStart_ = 0.0;
};

}  // namespace engine::detail
