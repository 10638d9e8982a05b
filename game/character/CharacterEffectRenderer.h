// Every particle effect attached to the character, with one switch or trigger per effect. A switch
// starts its effect only when it is not playing and stops it only when it is, so it may be called
// every frame without restarting the effect.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ObjectTemplate.h"

namespace game {

class CharacterEffectRenderer : public engine::Behaviour {
public:
    struct Fields {
        // On while gliding on rails and during the fight phase.
        engine::Ref<engine::ParticleEffect> speedyWindlinesTrail;
        // On from the end of the fight phase.
        engine::Ref<engine::ParticleEffect> windyWindlinesTrail;
        // On while a mode drives the character forward on its feet.
        engine::Ref<engine::ParticleEffect> sprintEffect;
        engine::Ref<engine::ParticleEffect> rageEffect;
        engine::Ref<engine::ParticleEffect> rageSmokeEffect;
        engine::Ref<engine::ParticleEffect> barbellCatchEffect;
        engine::Ref<engine::ParticleEffect> attractEffect;
        engine::Ref<engine::ParticleEffect> landedEffect;
        // Where the bar touches each rail while gliding.
        engine::Ref<engine::ParticleEffect> railGlidingEffect1;
        engine::Ref<engine::ParticleEffect> railGlidingEffect2;
        engine::Ref<engine::ParticleEffect> upgradeEffect;
        engine::Ref<engine::ParticleEffect> stackEffect;
        engine::Ref<engine::ParticleEffect> maxWeightEffect;
        // One-shot effects, created where they play.
        const engine::ObjectTemplate* jumpEffect = nullptr;
        const engine::ObjectTemplate* bonusPanelLandEffect = nullptr;
    };

    // Where the bonus-panel effect plays, from the character's feet.
    static constexpr engine::Vec3 BonusPanelLandOffset{0.0f, -1.0f, -0.5f};

    explicit CharacterEffectRenderer(Fields fields);

    void SetSpeedyWindlinesEnabled(bool isEnabled);
    void SetWindyWindlinesEnabled(bool isEnabled);
    void SetSprintEffectEnabled(bool isEnabled);
    void SetRageSmokeEnabled(bool isEnabled);
    void SetAttractEnabled(bool isEnabled);
    // Moves the effect to pos (world space) when enabling; a disabled effect stays where it was.
    void SetRailGlidingEffect1Enabled(bool isEnabled, const engine::Vec3& pos);
    void SetRailGlidingEffect2Enabled(bool isEnabled, const engine::Vec3& pos);

    void PlayRageEffect();
    void PlayLandedEffect();
    void PlayBarbellCatchEffect();
    void PlayUpgradeEffect();
    void PlayStackEffect();
    // The max-weight effect with the stacking effect.
    void PlayMaxWeightEffect();
    // At the character's feet, left behind in the world.
    void PlayJumpEffect();
    // Below and behind the feet, carried along with the character.
    void PlayBonusPanelLandEffect();

    const Fields& Effects() const { return _effects; }

private:
    static void Switch(engine::ParticleEffect* effect, bool isEnabled);
    static void Play(engine::ParticleEffect* effect);
    static void SwitchAt(engine::ParticleEffect* effect, bool isEnabled, const engine::Vec3& pos);

    Fields _effects;
};

}  // namespace game
