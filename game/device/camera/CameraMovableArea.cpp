#include "game/device/camera/CameraMovableArea.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"

namespace game {

void CameraMovableArea::Awake() {
    InGameEvents::Subscribe(this);
    if (_collider) {
        _collider->SetEnabled(false);
    }
}

void CameraMovableArea::OnDestroy() {
    InGameEvents::Dispose(this);
}

void CameraMovableArea::OnTriggerEvent(GameEventType eventType) {
    if (eventType != GameEventType::LevelStart) {
        return;
    }
    if (_targetCam) {
        GetTransform().SetPosition(_targetCam->GetTransform().Position());
    }
    _shouldFollowVcam = true;
}

void CameraMovableArea::LateUpdate() {
    if (!_targetCam || !_shouldFollowVcam) {
        return;
    }
    engine::Transform& transform = GetTransform();
    const engine::Vec3 camera = _targetCam->GetTransform().Position();
    transform.SetPosition({transform.Position().x, camera.y, camera.z});
}

}  // namespace game
