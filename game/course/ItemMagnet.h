// The magnet pickup: a spinning magnet over the track. The character that touches it attracts
// pickups for a while (CharacterMagnetism reacts to the tag "PlacedMagnet" of this object); the
// magnet itself disappears in a burst at the first touch by the player.
#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace game {

class ItemMagnet : public engine::Behaviour {
public:
    static constexpr float SecondsPerTurn = 3.0f;

    struct Fields {
        // The trigger volume on this object.
        engine::Ref<engine::Collider> collider;
        // The visible magnet, which spins.
        engine::Ref<engine::Transform> model;
        engine::Ref<engine::ParticleEffect> pickEffect;
    };

    explicit ItemMagnet(Fields fields);

    // The model is still spinning (not yet picked).
    bool IsSpinning() const { return _rotateTween.IsActive(); }

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    Fields _fields;
    engine::Tween _rotateTween;
};

}  // namespace game
