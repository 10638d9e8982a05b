#include "game/device/camera/CameraRigSetup.h"

#include <string>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/FramingFollow.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/device/AutoQualityCamera.h"
#include "game/device/camera/CameraMovableArea.h"
#include "game/device/camera/CameraRigController.h"
#include "game/frame/LayerNo.h"
#include "game/frame/TagName.h"

namespace game {
namespace {

struct Framing {
    engine::Vec3 rotation;
    float distance;
    engine::Vec3 damping;
    float fieldOfView;
    // From the character's feet to the point in the middle of the picture.
    engine::Vec3 framedOffset;
};

// Until the rig's quality trims it to the device on first activation.
constexpr float FarClip = 350.0f;

// Pulled back over the character's shoulders and framing the course a little ahead, so the runner
// stands in the lower third with the road in front in view; sideways swerves lag more than the run.
constexpr Framing PlayingProd{{22.0f, 0.0f, 0.0f}, 10.0f, {0.6f, 0.5f, 0.2f}, 60.0f, {0.0f, 1.0f, 3.5f}};
// Higher and further for the end run past the bonus enemies.
constexpr Framing BonusProd{{30.0f, 0.0f, 0.0f}, 14.0f, {1.0f, 1.0f, 1.0f}, 60.0f, {0.0f, 1.2f, 4.0f}};
// Turned round to face the character's victory pose, its chest in the middle.
constexpr Framing ResultProd{{10.0f, 180.0f, 0.0f}, 7.0f, {0.5f, 0.5f, 0.5f}, 55.0f, {0.0f, 1.2f, 0.0f}};
// The ad-creative views: low and straight behind, or from about 45 degrees to the right.
constexpr Framing PlayingAdCreativeFront{
    {14.0f, 0.0f, 0.0f}, 8.0f, {0.4f, 0.4f, 0.2f}, 60.0f, {0.0f, 1.0f, 3.0f}};
constexpr Framing PlayingAdCreativeAngle{
    {24.0f, 315.0f, 0.0f}, 9.0f, {0.4f, 0.4f, 0.2f}, 60.0f, {0.0f, 1.0f, 3.0f}};

engine::VirtualCamera& MakeCamera(engine::SceneObject& rig, std::string name, const Framing& framing) {
    engine::SceneObject& object = rig.CreateChild(std::move(name));
    engine::Transform& transform = object.GetTransform();
    transform.SetLocalEulerAngles(framing.rotation);
    engine::VirtualCamera& camera = object.AddComponent<engine::VirtualCamera>();
    camera.SetLens({framing.fieldOfView, 0.3f, FarClip});
    engine::FramingFollow& follow = object.AddComponent<engine::FramingFollow>();
    follow.SetCameraDistance(framing.distance);
    follow.SetDamping(framing.damping);
    follow.SetTrackedObjectOffset(framing.framedOffset);
    // Where it frames the spawn point, which stands at the origin of the level.
    transform.SetPosition(follow.DesiredPosition(engine::Vec3{0.0f}, transform.Rotation()));
    return camera;
}

CameraMovableArea& MakeArea(engine::Scene& scene, std::string name) {
    engine::SceneObject& object = scene.CreateObject(std::move(name));
    auto& volume = object.AddComponent<engine::BoxCollider>(engine::Vec3{30.0f, 20.0f, 4.0f});
    volume.SetTrigger(true);
    return object.AddComponent<CameraMovableArea>(engine::Ref<engine::Collider>(&volume));
}

}  // namespace

CameraRigController& BuildCameraRig(engine::Scene& scene) {
    engine::SceneObject& view = scene.CreateObject("Main Camera");
    view.SetTag(TagName::MAIN_CAMERA);
    engine::Camera& camera = view.AddComponent<engine::Camera>();
    camera.SetFarClip(FarClip);
    // Preview stages, and their lights, are for their own cameras.
    camera.SetCullingMask(engine::Camera::EverythingMask &
                          ~((1u << LayerNo::RENDER_TEXTURE_TARGET) | (1u << LayerNo::SKIN_ICON_STAGE)));
    engine::CameraBrain& brain = view.AddComponent<engine::CameraBrain>();

    engine::SceneObject& rig = scene.CreateObject("CameraRig");
    engine::ImpulseSource& shake = rig.AddComponent<engine::ImpulseSource>();
    shake.SetAmplitude(0.2f);
    shake.SetFrequency(14.0f);
    shake.SetDuration(0.35f);

    CameraRigController::Fields fields;
    fields.brain = &brain;
    fields.playerCamProd = &MakeCamera(rig, "PlayerCamProd", PlayingProd);
    fields.bonusCamProd = &MakeCamera(rig, "BonusCamProd", BonusProd);
    fields.resultCamProd = &MakeCamera(rig, "ResultCamProd", ResultProd);
    fields.playerCamFBFront = &MakeCamera(rig, "PlayerCamFBFront", PlayingAdCreativeFront);
    fields.playerCamFBAngle = &MakeCamera(rig, "PlayerCamFBAngle", PlayingAdCreativeAngle);
    fields.bonusCamFB = &MakeCamera(rig, "BonusCamFB", BonusProd);
    fields.resultCamFB = &MakeCamera(rig, "ResultCamFB", ResultProd);
    fields.playerCamMovableAreaProd = &MakeArea(scene, "PlayerCamMovableAreaProd");
    fields.playerCamMovableAreaFB = &MakeArea(scene, "PlayerCamMovableAreaFB");
    rig.AddComponent<AutoQualityCamera>();
    return rig.AddComponent<CameraRigController>(fields);
}

}  // namespace game
