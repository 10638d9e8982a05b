// The steering hint shown before a run starts: a finger that traces the steering gesture along a
// closed path of waypoints, again and again, until the player starts the level. Its variants
// differ only in their layout.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class SteeringHint : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    // One pass along the whole path.
    static constexpr float LoopSeconds = 2.0f;

    // `finger` is the interface element that moves; the children of `fingerPath` mark the
    // waypoints in child order. Both need RectTransforms.
    SteeringHint(engine::SceneObject* finger, engine::SceneObject* fingerPath);

    // Puts the finger back at the first waypoint and stops it.
    void Rewind();

    void OnTriggerEvent(GameEventType eventType) override;

    // The point `fraction` (0 to 1) of the way round the closed path through `points`, at an even
    // speed, so that each waypoint is reached at its share of the length.
    static engine::Vec2 PointOnClosedPath(const std::vector<engine::Vec2>& points, float fraction);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The waypoints in the space of the finger's parent, where its anchored position lives.
    std::vector<engine::Vec2> CollectWaypoints() const;
    void PlaceFinger(float fraction);

    engine::Ref<engine::SceneObject> _finger;
    engine::Ref<engine::SceneObject> _fingerPath;
    std::vector<engine::Vec2> _waypoints;
    float _progress = 0.0f;
    engine::Tween _loop;
};

}  // namespace game
