#include "game/finale/FightPhaseFlags.h"

#include "engine/scene/SceneObject.h"
#include "game/frame/LayerNo.h"

namespace game {

FightPhaseFlags::FightPhaseFlags(Fields fields)
    : _collider(std::move(fields.collider)), _effects(std::move(fields.effects)) {}

void FightPhaseFlags::OnTriggerEnter(engine::Collider& other) {
    // The character's colliders may all meet the volume in one step: the flags burst at the first.
    if (other.GetSceneObject().Layer() != LayerNo::PLAYER || !_collider || !_collider->Enabled()) {
        return;
    }
    _collider->SetEnabled(false);
    for (const engine::Ref<engine::ParticleEffect>& effect : _effects) {
        if (effect) {
            effect->Play();
        }
    }
}

}  // namespace game
