#include "game/device/camera/CameraRigController.h"

#include <algorithm>

#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/FramingFollow.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/character/CharacterMuscleModifier.h"
#include "game/device/GameFeedback.h"
#include "game/device/camera/CameraMovableArea.h"
#include "game/frame/BuildSettings.h"
#include "game/frame/GameEventType.h"
#include "game/frame/GameSetting.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/TagName.h"

namespace game {
namespace {

void SetCameraActive(const engine::Ref<engine::VirtualCamera>& camera, bool active) {
    if (camera) {
        camera->GetSceneObject().SetActive(active);
    }
}

void SetAreaActive(const engine::Ref<CameraMovableArea>& area, bool active) {
    if (area) {
        area->GetSceneObject().SetActive(active);
    }
}

void SetAreaCamera(const engine::Ref<CameraMovableArea>& area, engine::VirtualCamera* camera) {
    if (area) {
        area->SetCamera(camera);
    }
}

const CharacterSetting* Tuning() {
    const GameSetting* settings = GameSetting::Instance();
    return settings ? settings->Character() : nullptr;
}

}  // namespace

CameraRigController::CameraRigController(const Fields& fields)
    : _brain(fields.brain),
      _playerCamProd(fields.playerCamProd),
      _bonusCamProd(fields.bonusCamProd),
      _resultCamProd(fields.resultCamProd),
      _playerCamMovableAreaProd(fields.playerCamMovableAreaProd),
      _playerCamFBFront(fields.playerCamFBFront),
      _playerCamFBAngle(fields.playerCamFBAngle),
      _bonusCamFB(fields.bonusCamFB),
      _resultCamFB(fields.resultCamFB),
      _playerCamMovableAreaFB(fields.playerCamMovableAreaFB) {}

void CameraRigController::Awake() {
    InGameEvents::Subscribe(this);

    const bool adCreative = BuildSettings::IsFacebookAdMode();
    const bool angled = BuildSettings::FbCamAngle() == FBCameraAngleType::AngleAbout45;

    SetCameraActive(_playerCamProd, !adCreative);
    SetCameraActive(_bonusCamProd, !adCreative);
    SetCameraActive(_resultCamProd, !adCreative);
    SetAreaCamera(_playerCamMovableAreaProd, _playerCamProd.Get());

    SetCameraActive(_playerCamFBFront, adCreative && BuildSettings::FbCamAngle() == FBCameraAngleType::Front);
    SetCameraActive(_playerCamFBAngle, adCreative && angled);
    SetCameraActive(_bonusCamFB, adCreative);
    SetCameraActive(_resultCamFB, adCreative);
    SetAreaCamera(_playerCamMovableAreaFB, _playerCamFBFront.Get());

    if (adCreative) {
        SetAreaActive(_playerCamMovableAreaProd, false);
        SetAreaActive(_playerCamMovableAreaFB, true);
        _playerCam = angled ? _playerCamFBAngle : _playerCamFBFront;
        SetAreaCamera(_playerCamMovableAreaFB, _playerCam.Get());
    } else {
        SetAreaActive(_playerCamMovableAreaProd, true);
        _playerCam = _playerCamProd;
        SetAreaActive(_playerCamMovableAreaFB, false);
    }
    _bonusCam = adCreative ? _bonusCamFB : _bonusCamProd;
    _resultCam = adCreative ? _resultCamFB : _resultCamProd;

    _impulseSource = GetComponent<engine::ImpulseSource>();
    GameFeedback::SetCameraShake(_impulseSource.Get());
    if (_playerCam) {
        if (const engine::FramingFollow* framing = _playerCam->Framing()) {
            _playerCameraDefaultDis = framing->CameraDistance();
        }
        _playerCameraDefaultRotX = _playerCam->GetTransform().LocalEulerAngles().x;
    }
    SetActiveCamera(_playerCam.Get(), 0.0f);
}

void CameraRigController::OnDestroy() {
    InGameEvents::Dispose(this);
}

void CameraRigController::SetActiveCamera(engine::VirtualCamera* cam, float transitionDuration) {
    if (_brain) {
        _brain->SetDefaultBlend(engine::CameraBlend::EaseInOut(transitionDuration));
    }
    for (const engine::Ref<engine::VirtualCamera>& inUse : {_playerCam, _bonusCam, _resultCam}) {
        SetCameraActive(inUse, inUse.Get() == cam);
    }
}

void CameraRigController::SetCameraDistance(engine::VirtualCamera* camera, float distance) {
    engine::FramingFollow* framing = camera ? camera->Framing() : nullptr;
    if (!framing || framing->CameraDistance() == distance) {
        return;
    }
    _cameraDisTween.Kill();
    _cameraDisTween = GetRuntime()
                          .Tweens()
                          .To<float>([framing] { return framing->CameraDistance(); },
                                     [framing](const float& value) { framing->SetCameraDistance(value); },
                                     distance, CameraTweenDuration)
                          .SetEase(engine::Ease::InOutQuad)
                          .SetTarget(*framing);
}

void CameraRigController::SetCameraRotation(engine::VirtualCamera* camera, const engine::Vec3& rot) {
    if (!camera) {
        return;
    }
    engine::Transform& transform = camera->GetTransform();
    const engine::Vec3 difference = transform.LocalEulerAngles() - rot;
    if (glm::dot(difference, difference) < 1e-10f) {
        return;
    }
    _cameraRotTween.Kill();
    _cameraRotTween = GetRuntime().Tweens().LocalRotate(transform, rot, CameraTweenDuration);
}

void CameraRigController::OnTriggerEvent(GameEventType eventType) {
    switch (eventType) {
        case GameEventType::PlayerSpawned:
            BindToPlayer();
            break;
        case GameEventType::CharacterMuscleChanged:
            FollowMuscle();
            break;
        case GameEventType::LevelStart:
            if (EditingSettingsInForce()) {
                RebaseDefaultPitch();
            }
            break;
        case GameEventType::PlayerDeath:
            if (_playerCam) {
                _playerCam->SetFollow(nullptr);
            }
            break;
        case GameEventType::PlayerRevived:
            if (_playerCam) {
                _playerCam->SetFollow(_player.Get());
            }
            break;
        case GameEventType::PlayerLandedBonusPanel:
            SetActiveCamera(_resultCam.Get(), 1.2f);
            break;
        case GameEventType::FightEnemiesGamePassedFinishLine:
            SetActiveCamera(_bonusCam.Get(), 2.0f);
            break;
        default:
            break;
    }
}

void CameraRigController::BindToPlayer() {
    engine::SceneObject* player = GetRuntime().FindWithTag(TagName::PLAYER);
    _player = player ? &player->GetTransform() : nullptr;
    _muscleModifier = player ? player->GetComponentInChildren<CharacterMuscleModifier>() : nullptr;
    if (player) {
        for (const engine::Ref<engine::VirtualCamera>& inUse : {_playerCam, _bonusCam, _resultCam}) {
            if (inUse) {
                inUse->SetFollow(_player.Get());
            }
        }
    } else {
        engine::Log::Warning("CameraRigController: no object tagged {} to follow", TagName::PLAYER);
    }
    InGameEvents::Trigger(GameEventType::SuccessCameraInit);
}

CharacterMuscleModifier* CameraRigController::MuscleModifier() {
    if ((!_muscleModifier || !_muscleModifier->GetSceneObject().ActiveInHierarchy()) && _player) {
        if (CharacterMuscleModifier* found =
                _player->GetSceneObject().GetComponentInChildren<CharacterMuscleModifier>()) {
            _muscleModifier = found;
        }
    }
    return _muscleModifier.Get();
}

int32_t CameraRigController::CurrentMuscleValue() {
    const CharacterMuscleModifier* modifier = MuscleModifier();
    return modifier ? modifier->MuscleValue() : 0;
}

void CameraRigController::FollowMuscle() {
    const CharacterSetting* tuning = Tuning();
    if (!tuning || !_playerCam || !MuscleModifier()) {
        return;
    }
    const auto muscle = static_cast<float>(CurrentMuscleValue());
    // The start distance is the floor even where it lies beyond the usual ceiling: the camera
    // never comes closer than it started.
    const float distance = std::max(
        std::min(_playerCameraDefaultDis + tuning->AdditionalCameraDisPerPlate() * muscle, MaxCameraDistance),
        _playerCameraDefaultDis);
    SetCameraDistance(_playerCam.Get(), distance);

    const float pitch = std::clamp(_playerCameraDefaultRotX + tuning->AdditionalCameraRotXPerPlate() * muscle,
                                   0.0f, MaxCameraRotX);
    SetCameraRotation(_playerCam.Get(), {pitch, _playerCam->GetTransform().LocalEulerAngles().y, 0.0f});
}

void CameraRigController::RebaseDefaultPitch() {
    const CharacterSetting* tuning = Tuning();
    if (!tuning || !_playerCam) {
        return;
    }
    _playerCameraDefaultRotX =
        _playerCam->GetTransform().LocalEulerAngles().x -
        tuning->AdditionalCameraRotXPerPlate() * static_cast<float>(CurrentMuscleValue());
}

}  // namespace game
