// The balance mode: while it is the current mode, the character walks along a balance beam at
// a fixed speed while its body (the skin models) leans under the barbell's imbalance, each plate
// more on one side adding a lean torque, and the finger's last sideways drag leaning it back. The
// core kills the character when the lean grows too large; off the beam the body straightens up.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/character/CharacterMover.h"
#include "game/character/GroundDetection.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class Barbell;

class CharacterMoveBalanceBeam : public CharacterMover, public IEventSubscribable<GameEventType> {
public:
    static constexpr float StraightenSeconds = 0.5f;
    // The beam creaks under the walker this often.
    static constexpr float CreakSeconds = 0.7f;

    struct Fields {
        // What leans: the root of the skin models.
        engine::Ref<engine::Transform> charModels;
        // The body on charModels that takes the lean torque.
        engine::Ref<engine::RigidBody> charModelRb;
    };

    explicit CharacterMoveBalanceBeam(Fields fields);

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

    Fields _fields;
    engine::Ref<engine::RigidBody> _rb;
    engine::Ref<GroundDetection> _groundDetection;
    engine::Ref<Barbell> _barbell;
    bool _isDead = false;
    engine::Tween _straightenTween;
    float _untilCreak = 0.0f;
};

}  // namespace game
