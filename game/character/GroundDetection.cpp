/*
 * Sweeps one sphere per frame against the three surface masks together and sorts the nearest
 * result by the layer of the object it met. A hit sets at most one of the three flags, while a
 * miss clears every result. Normals, contact point and panel of the other kinds keep their last
 * values until a miss, so read them together with their flag.
 */
#include "game/character/GroundDetection.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Runtime.h"
#include "game/frame/LayerNo.h"

namespace game {

GroundDetection::GroundDetection() : GroundDetection(Fields{}) {}

GroundDetection::GroundDetection(const Fields& fields)
    : _groundLayer(fields.groundLayer),
      _balanceBeamLayer(fields.balanceBeamLayer),
      _bonusPanelLayer(fields.bonusPanelLayer),
      _rayRadius(fields.rayRadius),
      _rayDistance(fields.rayDistance),
      _rayStartPosOffset(fields.rayStartPosOffset) {}

void GroundDetection::Update() {
    const engine::Transform& transform = GetTransform();
    const engine::Vec3 up = transform.Up();
    // With the defaults the sphere's centre goes from 0.5 to 0.25 above the detector, so its
    // lowest point ends at 0.25 - 0.3 = -0.05.
    const auto hit =
        GetRuntime().Physics().SphereCast(transform.Position() + up * _rayStartPosOffset, _rayRadius, -up,
                                          _rayDistance, _groundLayer | _balanceBeamLayer | _bonusPanelLayer);
    const engine::Collider* collider = hit ? hit->collider.Get() : nullptr;
    if (!collider) {
        _onGround = _onBalanceBeam = _onBonusPanel = false;
        _groundNormal = _groundPos = _balanceBeamNormal = engine::Vec3{0.0f};
        _ridingBonusPanel.Reset();
        return;
    }
    // Only the kind that was hit is refreshed, so the ground normal outlasts a step onto a beam.
    engine::SceneObject& object = collider->GetSceneObject();
    // The flags compare with fixed layer numbers, so a layer added only to a mask is hit but sets
    // no flag.
    const int layer = object.Layer();
    _onGround = layer == LayerNo::GROUND;
    _onBalanceBeam = layer == LayerNo::BALANCE_BEAM;
    _onBonusPanel = layer == LayerNo::BONUS_PANEL;
    if (_onGround) {
        _groundNormal = hit->normal;
        _groundPos = hit->point;
    } else if (_onBalanceBeam) {
        _balanceBeamNormal = hit->normal;
    } else if (_onBonusPanel) {
        _ridingBonusPanel = &object;
    }
}

}  // namespace game
