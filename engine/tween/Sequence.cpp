/*
 * Passes building calls from a sequence handle to its core and returns the same handle, so a chain
 * goes on as a Sequence. Placing calls go through Change, while settings go to the Tween base. The
 * core's true or false answer is dropped here, so a refused placement does not break the chain.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace engine {

// Runs build at once or not at all, which is why the callers' lambdas can capture their arguments
// by reference.
template <class Build>
Sequence& Sequence::Change(Build build) {
    // Only TweenManager makes sequence handles, so a live core here is always a sequence.
    if (auto core = core_.lock()) {
        build(static_cast<detail::SequenceCore&>(*core));
    }
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    // A tween handle that has expired locks to null, which the core refuses.
    return Change([&](detail::SequenceCore& core) { core.Append(tween.core_.lock()); });
}

Sequence& Sequence::Join(const Tween& tween) {
    return Change([&](detail::SequenceCore& core) { core.Join(tween.core_.lock()); });
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    return Change([&](detail::SequenceCore& core) { core.Insert(atSeconds, tween.core_.lock()); });
}

Sequence& Sequence::AppendInterval(float seconds) {
    return Change([&](detail::SequenceCore& core) { core.AppendInterval(seconds); });
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return Change([&](detail::SequenceCore& core) { core.AppendCallback(std::move(callback)); });
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    return Change([&](detail::SequenceCore& core) { core.InsertCallback(atSeconds, std::move(callback)); });
}

Sequence& Sequence::SetEase(Ease ease) {
    // The Tween:: prefix is needed: without it the method would call itself without end.
    Tween::SetEase(ease);
    return *this;
}

Sequence& Sequence::SetDelay(float seconds) {
    Tween::SetDelay(seconds);
    return *this;
}

Sequence& Sequence::SetLoops(int count, LoopType type) {
    Tween::SetLoops(count, type);
    return *this;
}

Sequence& Sequence::SetAutoKill(bool autoKill) {
    Tween::SetAutoKill(autoKill);
    return *this;
}

Sequence& Sequence::SetTarget(const Object& target) {
    Tween::SetTarget(target);
    return *this;
}

// This belongs to the sequence as a whole, apart from the callbacks placed on its timeline.
Sequence& Sequence::OnStart(std::function<void()> callback) {
    Tween::OnStart(std::move(callback));
    return *this;
}

Sequence& Sequence::OnUpdate(std::function<void()> callback) {
    Tween::OnUpdate(std::move(callback));
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    Tween::OnComplete(std::move(callback));
    return *this;
}

}  // namespace engine
