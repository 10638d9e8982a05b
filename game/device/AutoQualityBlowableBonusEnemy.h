// Trims a bonus enemy's cost on all but the richest devices: a second after it first runs, its
// body drops the swept collision test and its blow burst is switched off for good.
#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Behaviour.h"

namespace game {

class AutoQualityBlowableBonusEnemy : public engine::Behaviour {
public:
    static constexpr float InitDelay = 1.0f;

    explicit AutoQualityBlowableBonusEnemy(engine::Ref<engine::ParticleEffect> blowEffect);

    // Applies the trim now: what the delayed start runs.
    void Init();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::ParticleEffect> _blowEffect;
    engine::Ref<engine::RigidBody> _rigidBody;
};

}  // namespace game
