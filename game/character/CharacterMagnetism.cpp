#include "game/character/CharacterMagnetism.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/character/CharacterCore.h"
#include "game/character/CharacterEffectRenderer.h"
#include "game/character/CharacterTuning.h"
#include "game/character/GroundDetection.h"
#include "game/course/Barbell.h"
#include "game/course/ObstacleMagneticField.h"
#include "game/frame/BehaviourExtensions.h"
#include "game/frame/TagName.h"

namespace game {

void CharacterMagnetism::Awake() {
    _core = GetComponent<CharacterCore>();
    _effectRenderer = GetComponent<CharacterEffectRenderer>();
    _groundDetection = GetSceneObject().GetComponentInChildren<GroundDetection>();
    if (_core) {
        _core->RouteTagContact(TagName::PLACED_MAGNET, [this](engine::Collider&) { Magnetize(); });
    }
}

void CharacterMagnetism::Start() {
    if (_fields.magneticCollider) {
        _fields.magneticCollider->SetEnabled(false);
    }
}

void CharacterMagnetism::Magnetize() {
    const CharacterSetting* setting = CharacterTuning();
    if (!_fields.magneticCollider || !setting) {
        return;
    }
    _fields.magneticCollider->SetEnabled(true);
    if (_effectRenderer) {
        _effectRenderer->SetAttractEnabled(true);
    }
    // A second magnet draws for its own whole time, not for what was left of the first one's.
    StopRoutine(_magnetRoutine);
    _magnetRoutine =
        BehaviourExtensions::ExecWithDelay(*this, setting->AttractDuration(), [this] { EndMagnet(); });
}

void CharacterMagnetism::EndMagnet() {
    StopRoutine(_magnetRoutine);
    _magnetRoutine = {};
    if (_fields.magneticCollider) {
        _fields.magneticCollider->SetEnabled(false);
    }
    if (_effectRenderer) {
        _effectRenderer->SetAttractEnabled(false);
    }
}

engine::Routine CharacterMagnetism::LostWeightIfOnMagneticField() {
    constexpr engine::Vec3 probeHalfExtents{0.1f};
    while (true) {
        // Only a fresh ground point counts: on a beam the probe keeps the last ground point, and in
        // the air it reads the world origin, neither of which is under the feet.
        if (_groundDetection && _groundDetection->OnGround()) {
            ObstacleMagneticField* strongest = nullptr;
            float strongestZ = 0.0f;
            for (const engine::Ref<engine::Collider>& collider :
                 GetRuntime().Physics().OverlapBox(_groundDetection->GroundPos(), probeHalfExtents)) {
                if (!collider || !collider->GetSceneObject().CompareTag(TagName::MAGNETIC_FIELD)) {
                    continue;
                }
                const float z = collider->GetTransform().Position().z;
                auto* field = collider->GetSceneObject().GetComponent<ObstacleMagneticField>();
                if (field && (!strongest || z >= strongestZ)) {
                    strongest = field;
                    strongestZ = z;
                }
            }
            if (strongest) {
                Barbell* barbell = _core ? _core->Barbell() : nullptr;
                strongest->Attract(barbell ? barbell->GetFarthestPlate() : nullptr);
            }
        }
        co_await engine::WaitForSeconds{MagneticFieldCheckInterval};
    }
}

void CharacterMagnetism::StartMagneticFieldCheck() {
    StopMagneticFieldCheck();
    _magneticFieldCheckRoutine = StartRoutine(LostWeightIfOnMagneticField());
}

void CharacterMagnetism::StopMagneticFieldCheck() {
    StopRoutine(_magneticFieldCheckRoutine);
    _magneticFieldCheckRoutine = {};
}

}  // namespace game
