// A group of flags along the fight stretch that bursts into its celebration effects the first time
// the character runs through its trigger volume.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Behaviour.h"

namespace game {

class FightPhaseFlags : public engine::Behaviour {
public:
    struct Fields {
        engine::Ref<engine::Collider> collider;
        std::vector<engine::Ref<engine::ParticleEffect>> effects;
    };

    explicit FightPhaseFlags(Fields fields);

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::Collider> _collider;
    std::vector<engine::Ref<engine::ParticleEffect>> _effects;
};

}  // namespace game
