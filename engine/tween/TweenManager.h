// Owns every running tween and advances them once per frame, in the runtime's tween pass (frame
// step 5, after the updates and the routines). Make tweens through its factories:
//
//   auto& tweens = GetRuntime().Tweens();
//   tweens.Move(GetTransform(), target, 0.5f).SetEase(Ease::InOutQuad);
//   tweens.To<float>([this] { return fill_; }, [this](float v) { fill_ = v; }, 1.0f, 0.1f).SetTarget(*this);
//
// Timing: a tween made before the tween pass of a frame (in Start, Update, a routine) takes its
// first step in that frame's pass; a tween made during the pass (in a tween callback) or after it
// (LateUpdate, destruction) takes its first step in the next frame's pass. Every tween steps by the
// scaled frame time. Tweens step in the order they were made.
//
// Safety: a tween tied to an engine object (the shortcuts' transforms and canvas groups, any
// object given to SetTarget) dies quietly, without callbacks, once that object is destroyed; it
// checks the object before every step and never touches it afterwards. A sequence dies as a whole
// when a target of any tween inside it dies. Callbacks may kill, rewind or restart their own tween
// or others and make new tweens; controls a tween asks of itself from its own callback take effect
// when its step is over.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class Transform;
class CanvasGroup;
class Material;

namespace detail {
class TweenCore;
}

enum class RotateMode {
    // Straight to the end orientation, never more than half a turn.
    Shortest,
    // Through the Euler angles from the present ones to the end ones taken literally, so that an end
    // of y + 360 makes a full turn.
    FullTurn,
};

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The tween pass: advances every tween by `deltaSeconds` of scaled game time.
    void Update(double deltaSeconds);

    // The ease of tweens made without SetEase (out quadratic unless changed). Sequences are
    // linear unless given an ease.
    Ease DefaultEase() const { return defaultEase_; }
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }

    // Any value through a getter (read when the tween starts) and a setter.
    template <TweenValue T>
    Tween To(std::type_identity_t<std::function<T()>> getter,
             std::type_identity_t<std::function<void(const T&)>> setter, const T& end, float duration);

    // Transform shortcuts: world or local position, one axis of it, local scale, rotation.
    Tween Move(Transform& transform, const Vec3& end, float duration);
    Tween LocalMove(Transform& transform, const Vec3& end, float duration);
    // One axis only: the other two stay free for other tweens or code to move.
    Tween MoveX(Transform& transform, float end, float duration);
    Tween MoveY(Transform& transform, float end, float duration);
    Tween MoveZ(Transform& transform, float end, float duration);
    Tween LocalMoveX(Transform& transform, float end, float duration);
    Tween LocalMoveY(Transform& transform, float end, float duration);
    Tween LocalMoveZ(Transform& transform, float end, float duration);
    Tween Scale(Transform& transform, const Vec3& end, float duration);
    Tween Scale(Transform& transform, float end, float duration);
    // To the rotation of Euler angles `endDegrees` (see RotateMode).
    Tween Rotate(Transform& transform, const Vec3& endDegrees, float duration,
                 RotateMode mode = RotateMode::Shortest);
    Tween LocalRotate(Transform& transform, const Vec3& endDegrees, float duration,
                      RotateMode mode = RotateMode::Shortest);
    // To the world position `end`, rising `power` above the straight line in each of `count` hops.
    Tween Jump(Transform& transform, const Vec3& end, float power, int count, float duration);
    // Through the world points in order, along straight segments at an even speed; a closed path
    // comes back to where it started.
    Tween Path(Transform& transform, std::vector<Vec3> points, float duration, bool closed = false);

    // The alpha of a canvas group.
    Tween Fade(CanvasGroup& group, float endAlpha, float duration);
    // A colour property of a material, or only its alpha; the tween keeps the material alive.
    Tween MaterialColor(const std::shared_ptr<Material>& material, const Color& end, float duration,
                        std::string_view property = "_Color");
    Tween MaterialFade(const std::shared_ptr<Material>& material, float endAlpha, float duration,
                       std::string_view property = "_Color");

    Sequence CreateSequence();

    // Kills every tween whose target is `target` (an engine object, or a material's address),
    // together with every sequence holding such a tween. Returns how many were killed.
    int KillTweensOf(const void* target, bool complete = false);
    // Rewinds those tweens (and sequences) to their start, paused.
    int RewindTweensOf(const void* target);
    bool IsTweening(const void* target) const;
    void KillAll(bool complete = false);
    // Tweens and sequences that are not yet killed (not counting those inside sequences).
    size_t ActiveCount() const;

private:
    template <class Core>
    std::shared_ptr<Core> Register(std::shared_ptr<Core> core);
    Tween MoveAxis(Transform& transform, int axis, bool local, float end, float duration);
    Tween RotateTo(Transform& transform, bool local, const Vec3& endDegrees, float duration, RotateMode mode);
    std::vector<std::shared_ptr<detail::TweenCore>> Matching(const void* target) const;

    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    // Made during the pass; they join after it.
    std::vector<std::shared_ptr<detail::TweenCore>> joining_;
    bool updating_ = false;
    Ease defaultEase_ = Ease::OutQuad;
};

}  // namespace engine
