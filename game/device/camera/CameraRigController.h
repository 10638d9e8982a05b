// Runs the view of a level through the virtual cameras. It picks the cameras of the build mode
// (production, or the ad-creative set with its camera angle), binds them to the character once it
// has spawned, pulls the playing camera back and tilts it down as the character's muscle grows,
// lends its shake source to GameFeedback (the heavy hits shake the view with their pulse and
// sound), holds the view where the character fell, and blends to the
// result camera on a bonus panel or to the bonus camera past the end run's finish line.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "game/frame/IEventSubscribable.h"

namespace engine {
class CameraBrain;
class ImpulseSource;
class Transform;
class VirtualCamera;
}  // namespace engine

namespace game {

class CameraMovableArea;
class CharacterMuscleModifier;

class CameraRigController : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    // The playing camera never pulls back further than this.
    static constexpr float MaxCameraDistance = 18.0f;
    // Nor tilts down further than this, in degrees.
    static constexpr float MaxCameraRotX = 37.0f;
    // Distance and pitch changes play out over this many seconds.
    static constexpr float CameraTweenDuration = 0.3f;

    // The editor-set references.
    struct Fields {
        engine::Ref<engine::CameraBrain> brain;
        engine::Ref<engine::VirtualCamera> playerCamProd;
        engine::Ref<engine::VirtualCamera> bonusCamProd;
        engine::Ref<engine::VirtualCamera> resultCamProd;
        engine::Ref<CameraMovableArea> playerCamMovableAreaProd;
        engine::Ref<engine::VirtualCamera> playerCamFBFront;
        engine::Ref<engine::VirtualCamera> playerCamFBAngle;
        engine::Ref<engine::VirtualCamera> bonusCamFB;
        engine::Ref<engine::VirtualCamera> resultCamFB;
        engine::Ref<CameraMovableArea> playerCamMovableAreaFB;
    };

    explicit CameraRigController(const Fields& fields);

    // Blends to `cam` with an ease in and out of `transitionDuration` seconds (0 cuts): it becomes
    // the only active one of the three cameras in use.
    void SetActiveCamera(engine::VirtualCamera* cam, float transitionDuration);
    // Tweens the distance of the camera's framing follow component, if it has one and the
    // distance differs; a running distance tween is stopped first.
    void SetCameraDistance(engine::VirtualCamera* camera, float distance);
    // Tweens the camera's local rotation to these Euler angles (degrees) along the shortest way,
    // if it differs; a running rotation tween is stopped first.
    void SetCameraRotation(engine::VirtualCamera* camera, const engine::Vec3& rot);

    engine::VirtualCamera* PlayerCam() const { return _playerCam.Get(); }
    engine::VirtualCamera* BonusCam() const { return _bonusCam.Get(); }
    engine::VirtualCamera* ResultCam() const { return _resultCam.Get(); }
    float PlayerCameraDefaultDis() const { return _playerCameraDefaultDis; }
    float PlayerCameraDefaultRotX() const { return _playerCameraDefaultRotX; }

    // Whether the debug menu's editing settings are in force: the menu sets it once it has loaded
    // a preset or made its default one. While they are, the start of a level re-bases the default
    // pitch on the pitch the menu gave the playing camera.
    static bool EditingSettingsInForce() { return _editingSettingsInForce; }
    static void SetEditingSettingsInForce(bool inForce) { _editingSettingsInForce = inForce; }

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BindToPlayer();
    void FollowMuscle();
    void RebaseDefaultPitch();
    // The first muscle modifier among the character's active children: a skin change swaps the
    // model, and with it the modifier, after the spawn.
    CharacterMuscleModifier* MuscleModifier();
    int32_t CurrentMuscleValue();

    engine::Ref<engine::CameraBrain> _brain;
    engine::Ref<engine::VirtualCamera> _playerCamProd;
    engine::Ref<engine::VirtualCamera> _bonusCamProd;
    engine::Ref<engine::VirtualCamera> _resultCamProd;
    engine::Ref<CameraMovableArea> _playerCamMovableAreaProd;
    engine::Ref<engine::VirtualCamera> _playerCamFBFront;
    engine::Ref<engine::VirtualCamera> _playerCamFBAngle;
    engine::Ref<engine::VirtualCamera> _bonusCamFB;
    engine::Ref<engine::VirtualCamera> _resultCamFB;
    engine::Ref<CameraMovableArea> _playerCamMovableAreaFB;

    engine::Ref<engine::VirtualCamera> _playerCam;
    engine::Ref<engine::VirtualCamera> _bonusCam;
    engine::Ref<engine::VirtualCamera> _resultCam;
    engine::Ref<engine::ImpulseSource> _impulseSource;
    // The root of the spawned character (the object tagged "Player"), which the cameras follow.
    engine::Ref<engine::Transform> _player;
    engine::Ref<CharacterMuscleModifier> _muscleModifier;
    float _playerCameraDefaultDis = 0.0f;
    float _playerCameraDefaultRotX = 0.0f;
    engine::Tween _cameraDisTween;
    engine::Tween _cameraRotTween;

    static inline bool _editingSettingsInForce = false;
};

}  // namespace game
