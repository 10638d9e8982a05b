// A coin on the course. It spins slowly until a collider on the player layer enters its trigger
// volume; then it counts itself once (CoinPicked), rises spinning fast for a moment, leaves its
// burst behind and goes away.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/SphereCollider.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace game {

class CoinController : public engine::Behaviour {
public:
    // Seconds of one full turn while the coin waits, and while it rises after the pick.
    static constexpr float IdleTurnSeconds = 1.5f;
    static constexpr float PickedTurnSeconds = 0.2f;
    // How far the mesh rises after the pick, and for how long before the coin goes.
    static constexpr float RiseHeight = 2.0f;
    static constexpr float PickSeconds = 0.3f;

    struct Fields {
        engine::Ref<engine::SphereCollider> collider;
        // The visible coin; it spins about its own Y axis.
        engine::Ref<engine::SceneObject> coinMesh;
        // A particle burst left where the coin was collected; it carries an engine::ParticleEffect.
        engine::ObjectTemplate pickedEffect;
    };

    explicit CoinController(Fields fields);

    // The trigger volume. The coin spawner keeps it off while a coin it threw is in the air.
    engine::SphereCollider* Collider() const { return _fields.collider.Get(); }
    // Where the coin is seen: its mesh, or its object without one.
    engine::Vec3 SeenAt() const;

    // The coin being picked, while CoinPicked is dispatched for it; null at any other time.
    static const CoinController* Collecting() { return _collecting; }

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine PickRoutine();

    static inline const CoinController* _collecting = nullptr;

    Fields _fields;
    engine::Tween _rotateTween;
};

}  // namespace game
