#include "game/ui/play/widgets/SteeringHint.h"

#include <glm/glm.hpp>

#include <cstddef>

#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"

namespace game {

SteeringHint::SteeringHint(engine::SceneObject* finger, engine::SceneObject* fingerPath)
    : _finger(finger), _fingerPath(fingerPath) {}

void SteeringHint::Awake() {
    InGameEvents::Subscribe(this);
}

void SteeringHint::OnDestroy() {
    InGameEvents::Dispose(this);
}

void SteeringHint::Start() {
    _waypoints = CollectWaypoints();
    engine::RectTransform* fingerRect = _finger ? _finger->GetComponent<engine::RectTransform>() : nullptr;
    if (_waypoints.empty() || !fingerRect) {
        return;
    }
    PlaceFinger(0.0f);
    _loop = GetRuntime()
                .Tweens()
                .To<float>([this] { return _progress; }, [this](const float& value) { PlaceFinger(value); },
                           1.0f, LoopSeconds)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Restart)
                .SetTarget(*fingerRect);
}

void SteeringHint::Rewind() {
    _loop.Rewind();
    if (!_waypoints.empty()) {
        PlaceFinger(0.0f);
    }
}

void SteeringHint::OnTriggerEvent(GameEventType eventType) {
    if (eventType == GameEventType::LevelStart) {
        GetSceneObject().SetActive(false);
    }
}

std::vector<engine::Vec2> SteeringHint::CollectWaypoints() const {
    std::vector<engine::Vec2> points;
    const engine::RectTransform* fingerRect =
        _finger ? _finger->GetComponent<engine::RectTransform>() : nullptr;
    const engine::RectTransform* parent = fingerRect ? fingerRect->ParentRect() : nullptr;
    if (!parent || !_fingerPath) {
        return points;
    }
    const engine::Mat4 worldToParent = glm::inverse(parent->LocalToWorldMatrix());
    engine::Transform& path = _fingerPath->GetTransform();
    for (int index = 0; index < path.ChildCount(); ++index) {
        const auto* mark = path.GetChild(index).GetSceneObject().GetComponent<engine::RectTransform>();
        if (!mark) {
            continue;
        }
        const engine::Vec3 world = mark->TransformPoint({0.0f, 0.0f});
        const engine::Vec4 local = worldToParent * engine::Vec4(world, 1.0f);
        points.emplace_back(local.x, local.y);
    }
    return points;
}

void SteeringHint::PlaceFinger(float fraction) {
    _progress = fraction;
    engine::RectTransform* fingerRect = _finger ? _finger->GetComponent<engine::RectTransform>() : nullptr;
    if (!fingerRect || _waypoints.empty()) {
        return;
    }
    // The anchored position is measured from the anchors, the waypoints from the parent's pivot.
    const engine::Vec2 anchorOffset = fingerRect->AnchoredPosition() - fingerRect->LocalPosition();
    fingerRect->SetAnchoredPosition(PointOnClosedPath(_waypoints, fraction) + anchorOffset);
}

engine::Vec2 SteeringHint::PointOnClosedPath(const std::vector<engine::Vec2>& points, float fraction) {
    if (points.empty()) {
        return engine::Vec2{0.0f};
    }
    const size_t count = points.size();
    float total = 0.0f;
    for (size_t index = 0; index < count; ++index) {
        total += glm::distance(points[index], points[(index + 1) % count]);
    }
    if (total <= 0.0f) {
        return points.front();
    }
    float left = glm::clamp(fraction, 0.0f, 1.0f) * total;
    for (size_t index = 0; index < count; ++index) {
        const engine::Vec2& from = points[index];
        const engine::Vec2& to = points[(index + 1) % count];
        const float length = glm::distance(from, to);
        if (left <= length && length > 0.0f) {
            return glm::mix(from, to, left / length);
        }
        left -= length;
    }
    return points.front();
}

}  // namespace game
