// The probe that finds the rails under the character's bar: every frame it sweeps a capsule lying
// along the bar (from its left end to its right end) straight down and reports how many rail
// colliders it touched, with the surface normal and contact point of the first. The character core
// keeps the probe at the bar's height and depth; the rail mode snaps the bar onto what it found.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/frame/LayerMaskNo.h"

namespace game {

class RailDetection : public engine::Behaviour {
public:
    // How much further the sweep reaches on weak devices, whose long frames move the bar further
    // between two looks.
    static constexpr float LowEndReach = 1.5f;

    struct Fields {
        engine::LayerMask railLayer = LayerMaskNo::RAIL;
        // The bar's two ends: the axis of the probing capsule.
        engine::Ref<engine::Transform> rayPointLeft;
        engine::Ref<engine::Transform> rayPointRight;
        float rayRadius = 0.15f;
        float rayDistance = 3.5f;
    };

    explicit RailDetection(Fields fields);

    // Sweeps before the other behaviours update, so that the mode switch and the rail mode read the
    // rails under the bar in this frame.
    int ExecutionOrder() const override;

    // The probe's own collider.
    engine::Collider* Collider() const { return _collider.Get(); }
    bool OnRail() const { return _onRail; }
    void SetOnRail(bool onRail) { _onRail = onRail; }
    int32_t RidingRailCount() const { return _ridingRailCount; }
    void SetRidingRailCount(int32_t count) { _ridingRailCount = count; }
    // The surface normal of the first rail hit (the up axis of the rail's object, which rails are
    // laid along) and the contact point of that hit; zero when nothing is hit.
    const engine::Vec3& RailNormal() const { return _railNormal; }
    void SetRailNormal(const engine::Vec3& normal) { _railNormal = normal; }
    const engine::Vec3& RailHitPos() const { return _railHitPos; }
    void SetRailHitPos(const engine::Vec3& position) { _railHitPos = position; }
    // Every hit of this frame, in the order the physics query returned them.
    const std::vector<engine::RaycastHit>& RidingRails() const { return _ridingRails; }
    void SetRidingRails(std::vector<engine::RaycastHit> hits) { _ridingRails = std::move(hits); }
    // How far down the sweep reaches.
    float RayDistance() const { return _rayDistance; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::LayerMask _railLayer;
    engine::Ref<engine::Transform> _rayPointLeft;
    engine::Ref<engine::Transform> _rayPointRight;
    float _rayRadius;
    float _rayDistance;
    engine::Ref<engine::Collider> _collider;
    bool _onRail = false;
    int32_t _ridingRailCount = 0;
    engine::Vec3 _railNormal{0.0f};
    engine::Vec3 _railHitPos{0.0f};
    std::vector<engine::RaycastHit> _ridingRails;
};

}  // namespace game
