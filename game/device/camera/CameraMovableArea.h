// A volume that travels with the playing camera in height and depth while keeping its own sideways
// place. Its collider is switched off on creation; from the start of the level it follows the
// camera it is given.
#pragma once

#include "engine/camera/CameraBrain.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/frame/IEventSubscribable.h"

namespace engine {
class Collider;
class VirtualCamera;
}  // namespace engine

namespace game {

class CameraMovableArea : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    explicit CameraMovableArea(engine::Ref<engine::Collider> collider) : _collider(std::move(collider)) {}

    // After the brain has placed the cameras for the frame.
    int ExecutionOrder() const override { return engine::CameraBrain::UpdateOrder + 1; }

    void SetCamera(engine::VirtualCamera* cam) { _targetCam = cam; }
    engine::VirtualCamera* TargetCam() const { return _targetCam.Get(); }
    bool ShouldFollowVcam() const { return _shouldFollowVcam; }

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::VirtualCamera> _targetCam;
    bool _shouldFollowVcam = false;
};

}  // namespace game
