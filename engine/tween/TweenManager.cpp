/*
 * Builds tweens, keeps them in a list and steps them once per Update. The factories create a core,
 * usually from a getter and a setter, and pass it to Register, which stores it in tweens_, or in
 * joining_ while a pass is running. Update skips or kills cores that must not move, advances the
 * rest, then removes the dead and nested ones and appends those that waited. The operations on a
 * target go through Matching, which searches both lists and returns a snapshot that callbacks
 * cannot disturb.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "engine/tween/MotionTweens.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() = default;

// Update holds a reference to an element of tweens_ while callbacks run, and a push_back there
// could reallocate the vector under it. The core comes back with its concrete type, so the caller
// can wrap it in the right handle.
template <class Core>
std::shared_ptr<Core> TweenManager::Register(std::shared_ptr<Core> core) {
    (updating_ ? joining_ : tweens_).push_back(core);
    return core;
}

void TweenManager::Update(double deltaSeconds) {
    updating_ = true;
    // The list does not change during the pass: new tweens wait in joining_, killed ones are
    // only flagged, so callbacks can do either safely.
    constexpr size_t prefetchDistance = 8;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        // The cores lie scattered over the heap; fetching a few ahead hides most of the wait for them.
        if (i + prefetchDistance < tweens_.size()) {
            __builtin_prefetch(tweens_[i + prefetchDistance].get());
        }
        const auto& core = tweens_[i];
        // A nested core is moved by its parent through GotoFromParent, so stepping it here as well
        // would be wrong. Killed cores stay in the list until the pass is over.
        if (core->Killed() || core->Nested()) {
            continue;
        }
        // This must come before Advance, because the setters made by the transform and canvas
        // group shortcuts hold raw pointers to their targets. Kill(false) just sets the flag, so
        // no callback runs.
        if (!core->TargetsAlive()) {
            core->Kill(false);
            continue;
        }
        core->Advance(deltaSeconds);
    }
    updating_ = false;
    // erase_if keeps the survivors in order and the new cores go behind them, which preserves the
    // order of creation. A core in joining_ may have been killed or put into a sequence since it
    // was made, hence the same test again.
    std::erase_if(tweens_, [](const auto& core) { return core->Killed() || core->Nested(); });
    for (auto& core : joining_) {
        if (!core->Killed() && !core->Nested()) {
            tweens_.push_back(std::move(core));
        }
    }
    joining_.clear();
}

// The type_identity_t wrappers keep the getter and setter out of template deduction, so lambdas
// convert to std::function and T comes from `end` or from the explicit argument. The default ease
// is read here, so a later SetDefaultEase does not change tweens that already exist.
template <TweenValue T>
Tween TweenManager::To(std::type_identity_t<std::function<T()>> getter,
                       std::type_identity_t<std::function<void(const T&)>> setter, const T& end,
                       float duration) {
    return Tween(Register(std::make_shared<detail::ValueTween<T>>(std::move(getter), std::move(setter), end,
                                                                  duration, defaultEase_)));
}

// The body of To is in this source file, so other files can link just against the types
// instantiated here. A new tweenable type needs its own line in this list.
template Tween TweenManager::To<float>(std::function<float()>, std::function<void(const float&)>,
                                       const float&, float);
template Tween TweenManager::To<int>(std::function<int()>, std::function<void(const int&)>, const int&,
                                     float);
template Tween TweenManager::To<Vec2>(std::function<Vec2()>, std::function<void(const Vec2&)>, const Vec2&,
                                      float);
template Tween TweenManager::To<Vec3>(std::function<Vec3()>, std::function<void(const Vec3&)>, const Vec3&,
                                      float);
template Tween TweenManager::To<Vec4>(std::function<Vec4()>, std::function<void(const Vec4&)>, const Vec4&,
                                      float);
template Tween TweenManager::To<Color>(std::function<Color()>, std::function<void(const Color&)>,
                                       const Color&, float);
template Tween TweenManager::To<Quat>(std::function<Quat()>, std::function<void(const Quat&)>, const Quat&,
                                      float);

// The lambdas capture a raw pointer, and SetTarget is what makes that workable: Update checks the
// target before each step and kills the tween once the transform is gone. The other shortcuts that
// capture a `target` pointer depend on the same pairing.
Tween TweenManager::Move(Transform& transform, const Vec3& end, float duration) {
    Transform* target = &transform;
    return To<Vec3>([target] { return target->Position(); },
                    [target](const Vec3& v) { target->SetPosition(v); }, end, duration)
        .SetTarget(transform);
}

Tween TweenManager::LocalMove(Transform& transform, const Vec3& end, float duration) {
    Transform* target = &transform;
    return To<Vec3>([target] { return target->LocalPosition(); },
                    [target](const Vec3& v) { target->SetLocalPosition(v); }, end, duration)
        .SetTarget(transform);
}

// The setter reads the whole position again at each step and replaces one component. If other code
// sets y to 5 while x is being tweened, the next step writes the new x together with y = 5. The
// axis indexes the vector: 0 is x, 1 is y, 2 is z.
Tween TweenManager::MoveAxis(Transform& transform, int axis, bool local, float end, float duration) {
    Transform* target = &transform;
    if (local) {
        return To<float>([target, axis] { return target->LocalPosition()[axis]; },
                         [target, axis](const float& v) {
                             Vec3 position = target->LocalPosition();
                             position[axis] = v;
                             target->SetLocalPosition(position);
                         },
                         end, duration)
            .SetTarget(transform);
    }
    return To<float>([target, axis] { return target->Position()[axis]; },
                     [target, axis](const float& v) {
                         Vec3 position = target->Position();
                         position[axis] = v;
                         target->SetPosition(position);
                     },
                     end, duration)
        .SetTarget(transform);
}

Tween TweenManager::MoveX(Transform& transform, float end, float duration) {
    return MoveAxis(transform, 0, false, end, duration);
}
Tween TweenManager::MoveY(Transform& transform, float end, float duration) {
    return MoveAxis(transform, 1, false, end, duration);
}
Tween TweenManager::MoveZ(Transform& transform, float end, float duration) {
    return MoveAxis(transform, 2, false, end, duration);
}
Tween TweenManager::LocalMoveX(Transform& transform, float end, float duration) {
    return MoveAxis(transform, 0, true, end, duration);
}
Tween TweenManager::LocalMoveY(Transform& transform, float end, float duration) {
    return MoveAxis(transform, 1, true, end, duration);
}
Tween TweenManager::LocalMoveZ(Transform& transform, float end, float duration) {
    return MoveAxis(transform, 2, true, end, duration);
}

Tween TweenManager::Scale(Transform& transform, const Vec3& end, float duration) {
    Transform* target = &transform;
    return To<Vec3>([target] { return target->LocalScale(); },
                    [target](const Vec3& v) { target->SetLocalScale(v); }, end, duration)
        .SetTarget(transform);
}

Tween TweenManager::Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vec3{end}, duration);
}

Tween TweenManager::RotateTo(Transform& transform, bool local, const Vec3& endDegrees, float duration,
                             RotateMode mode) {
    Transform* target = &transform;
    // A quaternion cannot hold whole turns: going from y = 90 to y = 450, both ends are the same
    // orientation and nothing would turn. The Vec3 branches below interpolate the angles as plain
    // numbers, so the same tween covers 360 degrees when the start reads as 90.
    if (mode == RotateMode::Shortest) {
        const Quat end = EulerRotation(endDegrees);
        if (local) {
            return To<Quat>([target] { return target->LocalRotation(); },
                            [target](const Quat& q) { target->SetLocalRotation(q); }, end, duration)
                .SetTarget(transform);
        }
        return To<Quat>([target] { return target->Rotation(); },
                        [target](const Quat& q) { target->SetRotation(q); }, end, duration)
            .SetTarget(transform);
    }
    if (local) {
        return To<Vec3>([target] { return target->LocalEulerAngles(); },
                        [target](const Vec3& degrees) { target->SetLocalEulerAngles(degrees); }, endDegrees,
                        duration)
            .SetTarget(transform);
    }
    return To<Vec3>([target] { return target->EulerAngles(); },
                    [target](const Vec3& degrees) { target->SetEulerAngles(degrees); }, endDegrees, duration)
        .SetTarget(transform);
}

Tween TweenManager::Rotate(Transform& transform, const Vec3& endDegrees, float duration, RotateMode mode) {
    return RotateTo(transform, false, endDegrees, duration, mode);
}

Tween TweenManager::LocalRotate(Transform& transform, const Vec3& endDegrees, float duration,
                                RotateMode mode) {
    return RotateTo(transform, true, endDegrees, duration, mode);
}

// The core gets the transform itself instead of a getter and a setter, but it is registered and
// takes the default ease like the others.
Tween TweenManager::Jump(Transform& transform, const Vec3& end, float power, int count, float duration) {
    return Tween(
        Register(std::make_shared<detail::JumpTween>(transform, end, power, count, duration, defaultEase_)));
}

Tween TweenManager::Path(Transform& transform, std::vector<Vec3> points, float duration, bool closed) {
    return Tween(Register(
        std::make_shared<detail::PathTween>(transform, std::move(points), closed, duration, defaultEase_)));
}

Tween TweenManager::Fade(CanvasGroup& group, float endAlpha, float duration) {
    CanvasGroup* target = &group;
    return To<float>([target] { return target->Alpha(); }, [target](const float& v) { target->SetAlpha(v); },
                     endAlpha, duration)
        .SetTarget(group);
}

Tween TweenManager::MaterialColor(const std::shared_ptr<Material>& material, const Color& end, float duration,
                                  std::string_view property) {
    assert(material && "tweening a material needs one");
    // Where assert is compiled out, a null material yields an empty handle and nothing is
    // registered.
    if (!material) {
        return {};
    }
    // Both lambdas hold the shared_ptr, so the material lives at least as long as the core. Each
    // also copies the property name into a string, because the characters behind the string_view
    // may be gone by the time the tween runs.
    auto core = std::make_shared<detail::ValueTween<Color>>(
        [material, name = std::string(property)] { return material->GetColor(name); },
        [material, name = std::string(property)](const Color& c) { material->SetColor(name, c); }, end,
        duration, defaultEase_);
    // The address is just a lookup key for calls such as KillTweensOf. No liveness check is
    // needed, since the core owns a share of the material.
    core->SetTargetKey(material.get());
    return Tween(Register(std::move(core)));
}

Tween TweenManager::MaterialFade(const std::shared_ptr<Material>& material, float endAlpha, float duration,
                                 std::string_view property) {
    assert(material && "tweening a material needs one");
    if (!material) {
        return {};
    }
    // The setter fetches the present colour at each step and changes its alpha alone, so red,
    // green and blue written by other code during the fade are kept.
    auto core = std::make_shared<detail::ValueTween<float>>(
        [material, name = std::string(property)] { return material->GetColor(name).a; },
        [material, name = std::string(property)](const float& alpha) {
            material->SetColor(name, material->GetColor(name).WithAlpha(alpha));
        },
        endAlpha, duration, defaultEase_);
    core->SetTargetKey(material.get());
    return Tween(Register(std::move(core)));
}

Sequence TweenManager::CreateSequence() {
    return Sequence(Register(std::make_shared<detail::SequenceCore>()));
}

// The returned shared_ptrs keep the cores alive while the caller works through them, even if a
// callback leads to their removal from the lists. Searching joining_ too lets a callback find
// tweens made earlier in the same pass.
std::vector<std::shared_ptr<detail::TweenCore>> TweenManager::Matching(const void* target) const {
    std::vector<std::shared_ptr<detail::TweenCore>> found;
    for (const auto* list : {&tweens_, &joining_}) {
        for (const auto& core : *list) {
            if (!core->Killed() && !core->Nested() && core->TargetsKey(target)) {
                found.push_back(core);
            }
        }
    }
    return found;
}

int TweenManager::KillTweensOf(const void* target, bool complete) {
    // Completing runs callbacks, which may make or kill tweens: work on a snapshot.
    const auto found = Matching(target);
    for (const auto& core : found) {
        core->Kill(complete);
    }
    // This counts the tweens matched at the start. One that was killed meanwhile by another's
    // callback is still included, and Kill simply returns for it.
    return static_cast<int>(found.size());
}

// A completed tween with auto-kill off stays in the list, so it can be rewound from here too.
int TweenManager::RewindTweensOf(const void* target) {
    const auto found = Matching(target);
    for (const auto& core : found) {
        core->Rewind();
    }
    return static_cast<int>(found.size());
}

// Paused tweens, and completed ones that are kept alive, count as well, because Matching leaves
// out just killed and nested cores.
bool TweenManager::IsTweening(const void* target) const {
    return !Matching(target).empty();
}

// Completing can run callbacks that register new tweens, and outside a pass those go straight into
// tweens_, which would upset a direct walk over it. Tweens made that way are not in the snapshot
// and survive the call.
void TweenManager::KillAll(bool complete) {
    std::vector<std::shared_ptr<detail::TweenCore>> all;
    for (const auto* list : {&tweens_, &joining_}) {
        for (const auto& core : *list) {
            if (!core->Killed() && !core->Nested()) {
                all.push_back(core);
            }
        }
    }
    for (const auto& core : all) {
        core->Kill(complete);
    }
}

// The list sizes alone would be too high, since killed and newly nested cores remain in the lists
// until the next pass clears them out.
size_t TweenManager::ActiveCount() const {
    size_t count = 0;
    for (const auto* list : {&tweens_, &joining_}) {
        count += static_cast<size_t>(std::ranges::count_if(
            *list, [](const auto& core) { return !core->Killed() && !core->Nested(); }));
    }
    return count;
}

}  // namespace engine
