// An enemy of the fight phase. It stands frozen in its first pose until the bare-handed character
// runs into it; then it bursts, tumbles and flies in an arc onto one of the corpse heaps of the
// level (scene objects tagged "EnemyCorpseLandedPos", one picked at random), farther heaps in
// higher and longer arcs. When the fight phase is over, every enemy that was blown away pops a
// diamond that flies to the character.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleEffect.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class BlowableEnemy : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    // The corpse ends this far below its landing point, scattered within a unit around it.
    static constexpr engine::Vec3 CorpseDrop{0.0f, 1.3f, 0.0f};
    // The flight over a distance d to the landing point: power = d * PowerPerUnit + BasePower,
    // seconds = d * SecondsPerUnit + BaseSeconds.
    static constexpr float PowerPerUnit = 0.01f;
    static constexpr float BasePower = 2.0f;
    static constexpr float SecondsPerUnit = 0.03f;
    static constexpr float BaseSeconds = 0.1f;
    // The diamond: it pops out this long after the phase ended, this far above the corpse, grows in
    // this time, and sets off after a random pause within the range.
    static constexpr float CoinPopDelay = 1.5f;
    static constexpr engine::Vec3 CoinPopOffset{0.0f, 1.0f, 0.0f};
    static constexpr float CoinGrowSeconds = 0.3f;
    static constexpr float CoinWaitMin = 0.3f;
    static constexpr float CoinWaitMax = 0.8f;

    struct Fields {
        // Played as the enemy is hit; its object is switched on first.
        engine::Ref<engine::ParticleEffect> blowEffect;
        // Streams behind the enemy while it flies.
        engine::Ref<engine::ParticleEffect> fallingTrail;
        // Shown on high-end devices only.
        engine::Ref<engine::SceneObject> glowEffect;
        // What pops out after the phase: carries a Diamond.
        engine::ObjectTemplate coinTemplate;
    };

    explicit BlowableEnemy(Fields fields);

    bool IsDead() const { return _isDead; }
    // The corpse heap this enemy flies to; null when the level has none.
    engine::Transform* TargetPrisonOnDeath() const { return _targetPrisonOnDeath.Get(); }
    float DistanceToPrison() const { return _distanceToPrison; }

    // Blown away: the burst, the blow on the bus, and the flight onto the corpse heap.
    void Death();
    // The tumble of the flight: half a turn to a whole turn about a random axis.
    void AnimatedBump();
    // After the fight phase: the diamond pops out of the corpse and flies to the character that hit it.
    engine::Routine PopCoinToAttract();

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    float FlightSeconds() const { return _distanceToPrison * SecondsPerUnit + BaseSeconds; }

    engine::Ref<engine::ParticleEffect> _blowEffect;
    engine::Ref<engine::ParticleEffect> _fallingTrail;
    engine::Ref<engine::SceneObject> _glowEffect;
    engine::ObjectTemplate _coinTemplate;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::RigidBody> _rb;
    engine::Ref<engine::Transform> _targetPrisonOnDeath;
    float _distanceToPrison = 0.0f;
    engine::Ref<engine::Transform> _player;
    bool _isDead = false;
    // The phase may end twice (a revived character passes the end gate after dying in the fight):
    // the diamond pops once.
    bool _isCoinPopped = false;
};

}  // namespace game
