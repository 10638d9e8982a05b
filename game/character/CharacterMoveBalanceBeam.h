// The balance mode: while the character core lets it, the character walks along a balance beam at
// a fixed speed while its body (the skin models) leans under the barbell's imbalance, each plate
// more on one side adding a lean torque, and the finger's last sideways drag leaning it back. The
// core kills the character when the lean grows too large; off the beam the body straightens up.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class Barbell;

class CharacterMoveBalanceBeam : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    static constexpr float StraightenSeconds = 0.5f;

    struct Fields {
        // What leans: the root of the skin models.
        engine::Ref<engine::Transform> charModels;
        // The body on charModels that takes the lean torque.
        engine::Ref<engine::RigidBody> charModelRb;
    };

    explicit CharacterMoveBalanceBeam(Fields fields);

    bool ShouldMoveForward = false;
    bool CanBalance = false;
    // The surface normal of the beam under the character.
    engine::Vec3 BalanceBeamNormal{0.0f};

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;

private:
    void FindBarbell();
    // The lean torque about the running direction: the bar's imbalance less the finger's drag.
    float LeanTorque() const;

    engine::Ref<engine::Transform> _charModels;
    engine::Ref<engine::RigidBody> _charModelRb;
    engine::Ref<engine::RigidBody> _rb;
    engine::Ref<Barbell> _barbell;
    bool _isDead = false;
    engine::Tween _straightenTween;
};

}  // namespace game
