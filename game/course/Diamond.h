// A diamond: a collectable that counts as one coin. A collider on the player layer collects it: it
// hides, plays its sparkle and triggers DiamondCollected, while which it names itself as the one
// being collected, and CoinPicked; the object stays in the level. A magnetic area
// that touches it, or the finale after an enemy popped it, makes it fly to a transform every frame
// until it is collected.
#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace game {

class Diamond : public engine::Behaviour {
public:
    // Seconds of one full turn about the world's up axis.
    static constexpr float TurnSeconds = 2.0f;

    struct Fields {
        // Units per second of the flight towards the attracting transform.
        float attractSpeed = 0.0f;
        engine::Ref<engine::Collider> collider;
        engine::Ref<engine::SceneObject> model;
        // Played on collection; it must not lie under the model, which hides.
        engine::Ref<engine::ParticleEffect> pickEffect;
    };

    explicit Diamond(Fields fields);

    // The diamond being collected, while DiamondCollected is dispatched; null at any other time.
    static const Diamond* Collecting() { return _collecting; }

    float AttractSpeed() const { return _fields.attractSpeed; }
    // The transform the diamond is drawn to; null when none (or it is gone).
    engine::Transform* AttractOwner() const { return _attractOwner.Get(); }
    bool IsCollected() const { return _isCollected; }
    bool IsAttracted() const;

    // Draws the diamond towards the target. A flight already under way keeps its own target; only
    // AttractOwner changes. A collected diamond stays where it is.
    void SetAttractOwner(engine::Transform& target);

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Collect();
    engine::Routine AttractRoutine(engine::Ref<engine::Transform> target);

    static const Diamond* _collecting;

    Fields _fields;
    engine::Ref<engine::Transform> _attractOwner;
    engine::Tween _rotateTween;
    engine::RoutineHandle _attractRoutine;
    bool _isCollected = false;
};

}  // namespace game
