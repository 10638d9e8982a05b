#include "game/device/AutoQualityBlowableBonusEnemy.h"

#include "engine/scene/SceneObject.h"
#include "game/device/AutoQuality.h"

namespace game {

AutoQualityBlowableBonusEnemy::AutoQualityBlowableBonusEnemy(engine::Ref<engine::ParticleEffect> blowEffect)
    : _blowEffect(std::move(blowEffect)) {}

void AutoQualityBlowableBonusEnemy::Awake() {
    _rigidBody = GetSceneObject().GetComponent<engine::RigidBody>();
}

void AutoQualityBlowableBonusEnemy::Start() {
    RunDelayed(InitDelay, [this] { Init(); });
}

void AutoQualityBlowableBonusEnemy::Init() {
    if (AutoQuality::DeviceQuality() > DeviceRank::MID_END) {
        return;
    }
    if (_rigidBody) {
        _rigidBody->SetDetection(engine::CollisionDetection::Discrete);
    }
    if (_blowEffect) {
        _blowEffect->GetSceneObject().SetActive(false);
        // The enemy switches its burst's object on when it is blown away; a disabled effect stays
        // dark even then.
        _blowEffect->SetEnabled(false);
    }
}

}  // namespace game
