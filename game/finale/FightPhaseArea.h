// The fight gate area on the way into the fight phase. It takes the barbell that the character
// throws before the start gate and keeps it hovering high over the fight stretch, switches its gate
// off as the phase starts, and at the end gate drops the barbell back onto the character, whose
// trigger volume catches it. The character's finale calls it at each of its trigger volumes.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class Barbell;

class FightPhaseArea : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    // The thrown barbell's arc: where it hovers, from the landing point, how high it rises on the
    // way and how long it flies.
    static constexpr engine::Vec3 HoverOffset{0.0f, 18.0f, -5.0f};
    static constexpr float ThrowJumpPower = 10.0f;
    static constexpr float ThrowSeconds = 3.0f;
    // The return: a moment after the end gate the barbell falls onto the character and turns
    // upright on the way.
    static constexpr float ReturnDelay = 0.6f;
    static constexpr float ReturnSeconds = 0.7f;

    struct Fields {
        // Tagged "FightPhaseStartTrigger" and "FightPhaseEndTrigger".
        engine::Ref<engine::Collider> startTrigger;
        engine::Ref<engine::Collider> endTrigger;
        engine::Ref<engine::Transform> barbellLandingPos;
        // The sparks of the start gate, which die down once the phase starts.
        std::vector<engine::Ref<engine::ParticleEffect>> gateSparkEffects;
    };

    explicit FightPhaseArea(Fields fields);

    // The character passed the start gate; the gate fires only once.
    void OnStartPhase();
    // The barbell leaves the character's hand and arcs up to hover over the fight stretch.
    void MoveBarbell(Barbell& barbell);
    // The character passed the end gate: the barbell falls back onto `player`.
    void OnEndPhase(engine::Transform& player);

    game::Barbell* Barbell() const { return _barbell.Get(); }

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Collider> _startTrigger;
    engine::Ref<engine::Collider> _endTrigger;
    engine::Ref<engine::Transform> _barbellLandingPos;
    std::vector<engine::Ref<engine::ParticleEffect>> _gateSparkEffects;
    engine::Ref<game::Barbell> _barbell;
    engine::Sequence _barbellFallingSeq;
};

}  // namespace game
