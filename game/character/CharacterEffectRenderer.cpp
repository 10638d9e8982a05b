/*
 * Forwards named requests to the particle effects held in one set of fields, so that callers need
 * not know whether an effect is assigned. Continuous effects go through Switch, which compares the
 * request with the effect's own playing state; no flag is kept here. One-shot effects either
 * replay an attached effect through Play or create a new object from a template. A missing effect
 * or template makes the request do nothing.
 */
#include "game/character/CharacterEffectRenderer.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace game {

CharacterEffectRenderer::CharacterEffectRenderer(Fields fields) : _effects(std::move(fields)) {}

void CharacterEffectRenderer::Switch(engine::ParticleEffect* effect, bool isEnabled) {
    if (!effect) {
        return;
    }
    if (isEnabled && !effect->IsPlaying()) {
        effect->Play();
    } else if (!isEnabled && effect->IsPlaying()) {
        effect->Stop();
    }
}

// Unlike Switch, this does not ask whether the effect is already playing, so each call reaches it.
void CharacterEffectRenderer::Play(engine::ParticleEffect* effect) {
    if (effect) {
        effect->Play();
    }
}

void CharacterEffectRenderer::SwitchAt(engine::ParticleEffect* effect, bool isEnabled,
                                       const engine::Vec3& pos) {
    // The null check must come before the transform is touched, as Switch makes its own only
    // later. Moving first lets the effect start at pos, and an effect already playing still
    // follows the contact point from call to call.
    if (effect && isEnabled) {
        effect->GetTransform().SetPosition(pos);
    }
    Switch(effect, isEnabled);
}

void CharacterEffectRenderer::SetSpeedyWindlinesEnabled(bool isEnabled) {
    Switch(_effects.speedyWindlinesTrail.Get(), isEnabled);
}

void CharacterEffectRenderer::SetWindyWindlinesEnabled(bool isEnabled) {
    Switch(_effects.windyWindlinesTrail.Get(), isEnabled);
}

void CharacterEffectRenderer::SetSprintEffectEnabled(bool isEnabled) {
    Switch(_effects.sprintEffect.Get(), isEnabled);
}

void CharacterEffectRenderer::SetRageSmokeEnabled(bool isEnabled) {
    Switch(_effects.rageSmokeEffect.Get(), isEnabled);
}

void CharacterEffectRenderer::SetAttractEnabled(bool isEnabled) {
    Switch(_effects.attractEffect.Get(), isEnabled);
}

void CharacterEffectRenderer::SetRailGlidingEffect1Enabled(bool isEnabled, const engine::Vec3& pos) {
    SwitchAt(_effects.railGlidingEffect1.Get(), isEnabled, pos);
}

void CharacterEffectRenderer::SetRailGlidingEffect2Enabled(bool isEnabled, const engine::Vec3& pos) {
    SwitchAt(_effects.railGlidingEffect2.Get(), isEnabled, pos);
}

void CharacterEffectRenderer::PlayRageEffect() {
    Play(_effects.rageEffect.Get());
}

void CharacterEffectRenderer::PlayLandedEffect() {
    Play(_effects.landedEffect.Get());
}

void CharacterEffectRenderer::PlayBarbellCatchEffect() {
    Play(_effects.barbellCatchEffect.Get());
}

void CharacterEffectRenderer::PlayUpgradeEffect() {
    Play(_effects.upgradeEffect.Get());
}

void CharacterEffectRenderer::PlayStackEffect() {
    Play(_effects.stackEffect.Get());
}

void CharacterEffectRenderer::PlayMaxWeightEffect() {
    Play(_effects.maxWeightEffect.Get());
    Play(_effects.stackEffect.Get());
}

void CharacterEffectRenderer::PlayJumpEffect() {
    // The pointer is tested before the template it points to, since it is null by default.
    if (_effects.jumpEffect && *_effects.jumpEffect) {
        GetRuntime().Instantiate(*_effects.jumpEffect, GetTransform().Position(), engine::IdentityRotation);
    }
}

void CharacterEffectRenderer::PlayBonusPanelLandEffect() {
    if (_effects.bonusPanelLandEffect && *_effects.bonusPanelLandEffect) {
        // The offset is added unrotated: from (0, 2, 10) the effect appears at (0, 1, 9.5),
        // whichever way the character faces.
        GetRuntime().Instantiate(*_effects.bonusPanelLandEffect,
                                 GetTransform().Position() + BonusPanelLandOffset, engine::IdentityRotation,
                                 &GetTransform());
    }
}

}  // namespace game
