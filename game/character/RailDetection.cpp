#include "game/character/RailDetection.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/character/GroundDetection.h"
#include "game/device/AutoQuality.h"

namespace game {

RailDetection::RailDetection(Fields fields)
    : _railLayer(fields.railLayer),
      _rayPointLeft(std::move(fields.rayPointLeft)),
      _rayPointRight(std::move(fields.rayPointRight)),
      _rayRadius(fields.rayRadius),
      _rayDistance(fields.rayDistance) {}

int RailDetection::ExecutionOrder() const {
    return GroundDetection::ProbeExecutionOrder;
}

void RailDetection::Awake() {
    _collider = GetComponent<engine::Collider>();
}

void RailDetection::Start() {
    if (AutoQuality::DeviceQuality() < DeviceRank::MID_END) {
        _rayDistance *= LowEndReach;
    }
}

void RailDetection::Update() {
    _ridingRails.clear();
    if (_rayPointLeft && _rayPointRight) {
        const std::vector<engine::RaycastHit> hits =
            GetRuntime().Physics().CapsuleCastAll(_rayPointLeft->Position(), _rayPointRight->Position(),
                                                  _rayRadius, -engine::axis::Up, _rayDistance, _railLayer);
        _ridingRails.assign(hits.begin(), hits.end());
    }
    _ridingRailCount = static_cast<int32_t>(_ridingRails.size());
    _onRail = !_ridingRails.empty();
    if (_onRail) {
        // A rail's gliding surface faces along its object's up axis. The sweep's own normal is that
        // of the contact, which slants where the capsule first catches a rail's front edge or last
        // holds its far end, and would send the glide and the jump off the rails' line.
        const engine::RaycastHit& first = _ridingRails.front();
        _railNormal = first.collider ? first.collider->GetTransform().Up() : first.normal;
        _railHitPos = _ridingRails.front().point;
    } else {
        _railNormal = _railHitPos = engine::Vec3{0.0f};
    }
}

}  // namespace game
