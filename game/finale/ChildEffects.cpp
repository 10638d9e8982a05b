/*
 * Starts the particle effects that sit directly on a transform's children, without searching
 * further down.
 */
#include "game/finale/ChildEffects.h"

#include "engine/render/ParticleEffect.h"
#include "engine/scene/SceneObject.h"

namespace game {

void PlayChildEffects(const engine::Transform& effects) {
    for (const engine::Transform* child : effects.Children()) {
        if (auto* effect = child->GetSceneObject().GetComponent<engine::ParticleEffect>()) {
            effect->Play();
        }
    }
}

}  // namespace game
