// A handle to a sequence: tweens and callbacks laid out on one timeline, which then plays, loops,
// pauses and dies as one tween. Build it right after TweenManager::CreateSequence(), before the
// frame's tween pass; once it has played it no longer changes.
//
//   tweens.CreateSequence()
//       .Append(tweens.Scale(banner, 1.0f, 0.4f).SetEase(Ease::OutBack))
//       .AppendInterval(1.2f)
//       .Append(tweens.Scale(banner, 0.0f, 0.4f).SetEase(Ease::InBack))
//       .AppendCallback([&] { banner.GetSceneObject().SetActive(false); });
//
// A tween placed in a sequence reads its start value when the sequence reaches it, so a tween that
// follows another on the same property starts where the other ended. Its own delay and loops are
// part of its place on the timeline.
#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    Sequence() = default;

    // After everything placed so far.
    Sequence& Append(const Tween& tween);
    // At the same time as the last thing placed (tween, interval or callback).
    Sequence& Join(const Tween& tween);
    // At `atSeconds` from the sequence's start, whatever else is there.
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    // The tween settings, returning the sequence so that building can go on in the same chain.
    // A sequence's own ease (linear unless set) bends the time of the whole timeline.
    Sequence& SetEase(Ease ease);
    Sequence& SetDelay(float seconds);
    Sequence& SetLoops(int count, LoopType type = LoopType::Restart);
    Sequence& SetAutoKill(bool autoKill);
    Sequence& SetTarget(const Object& target);
    Sequence& OnStart(std::function<void()> callback);
    Sequence& OnUpdate(std::function<void()> callback);
    Sequence& OnComplete(std::function<void()> callback);

private:
    friend class TweenManager;

    explicit Sequence(std::weak_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}
    template <class Build>
    Sequence& Change(Build build);
};

}  // namespace engine
