// A bonus enemy of the end run, standing in the character's way with its coin multiplier shown
// over its head as "x<n>", coloured by how much it pays. The character that runs into it collects
// the multiplier (its own trigger handling does that) and blows it away: it turns to its corpse
// look, tumbles off in a high arc and is gone after a second.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TextLabel.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class RagdollActivator;

class BlowableBonusEnemy : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    enum class BlowableEnemyAnimation : int32_t { Idle = 0 };

    // How far the blow carries the enemy across the ground at most, how high it flies and for how
    // long before it is gone.
    static constexpr float BlowDistance = 20.0f;
    static constexpr float BlowJumpPower = 5.0f;
    static constexpr float BlowSeconds = 1.0f;
    // The enemy freezes in its first pose this long after it first runs.
    static constexpr float FreezeDelay = 0.5f;

    struct Fields {
        engine::Ref<engine::Transform> usingModels;
        std::shared_ptr<engine::Material> corpseMaterial;
        engine::Ref<engine::ParticleEffect> blowEffect;
        engine::Ref<engine::TextLabel> multiplierText;
        // Label colours: 6 and more, 4 and 5, 2 and 3, 1 and less.
        engine::Color highestMultiplierColor;
        engine::Color highMultiplierColor;
        engine::Color mediumMultiplierColor;
        engine::Color lowMultiplierColor;
    };

    explicit BlowableBonusEnemy(Fields fields);

    int32_t CoinMultiplier() const { return _coinMultiplier; }
    void SetCoinMultiplier(int32_t multiplier) { _coinMultiplier = multiplier; }
    bool IsDead() const { return _isDead; }
    // The body's ragdoll, for whoever wants the corpse to fall physically.
    RagdollActivator* Ragdoll() const { return _ragdollActivator.Get(); }

    // Takes the multiplier and shows it on the label in its colour.
    void SetMultiplier(int value);
    void Death();
    // The enemy has no animations of its own to play.
    void SetAnimation(BlowableEnemyAnimation animation);

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::Transform> _usingModels;
    std::shared_ptr<engine::Material> _corpseMaterial;
    engine::Ref<engine::ParticleEffect> _blowEffect;
    engine::Ref<engine::TextLabel> _multiplierText;
    engine::Color _highestMultiplierColor;
    engine::Color _highMultiplierColor;
    engine::Color _mediumMultiplierColor;
    engine::Color _lowMultiplierColor;
    int32_t _coinMultiplier = 0;
    engine::Ref<engine::SkinnedMeshRenderer> _charMesh;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::RigidBody> _rb;
    bool _isDead = false;
    engine::Ref<RagdollActivator> _ragdollActivator;
};

}  // namespace game
