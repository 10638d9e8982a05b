// The character's body shows its strength: the plates on the barbell become a muscle value, and
// the muscle value swells the body's muscle blend shape, grows the body (this behaviour's own
// object) and its head band, and sets the muscle phase. Every change blends in over a fraction of a
// second and is announced, so that the camera and the muscle gauge can follow. During the fight
// phase the body wears its rage material.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/frame/IEventSubscribable.h"
#include "game/frame/MusclePhase.h"

namespace game {

class Barbell;

class CharacterMuscleModifier : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    // Seconds over which a change of the muscle value reaches the blend shape, the body and the band.
    static constexpr float ShapeTweenSeconds = 0.2f;
    static constexpr float ScaleTweenSeconds = 0.25f;

    struct Fields {
        // Every mesh whose blend shape 0 is the muscle shape.
        std::vector<engine::Ref<engine::SkinnedMeshRenderer>> deformableMeshes;
        // The mesh that wears the rage material during the fight phase.
        engine::Ref<engine::SkinnedMeshRenderer> bodyMesh;
        // The head band, grown with the muscles; optional.
        engine::Ref<engine::Transform> bandModel;
        std::shared_ptr<engine::Material> rageBodyMat;
    };

    explicit CharacterMuscleModifier(Fields fields);

    // The blend-shape weight applied now.
    float ShapeKeyValue() const { return _shapeKeyValue; }
    void SetShapeKeyValue(float value) { _shapeKeyValue = value; }
    int32_t MuscleValue() const { return _muscleValue; }
    void SetMuscleValue(int32_t value) { _muscleValue = value; }
    game::MusclePhase MusclePhase() const { return _musclePhase; }
    void SetMusclePhase(game::MusclePhase phase) { _musclePhase = phase; }

    // Recomputes the phase and blends the body towards the current muscle value; nothing while dead.
    void RefreshMuscle();
    // The muscle value as a share of the maximum (0 to 1), rounded down to whole points.
    void SetMuscleWithRate(float rate);
    // Stops the three blends where they are, without finishing them.
    void StopTween();

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Takes the plate count of the bound barbell; false when there is no barbell to count.
    bool TakePlateCount();
    void ApplyShapeKeyValue(float value);

    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> _deformableMeshes;
    engine::Ref<engine::SkinnedMeshRenderer> _bodyMesh;
    engine::Ref<engine::Transform> _bandModel;
    std::shared_ptr<engine::Material> _rageBodyMat;
    float _shapeKeyValue = 0.0f;
    int32_t _muscleValue = 0;
    game::MusclePhase _musclePhase = game::MusclePhase::Phase1;
    engine::Ref<Barbell> _barbell;
    engine::Tween _scaleTween;
    engine::Tween _bandScaleTween;
    engine::Tween _muscleTween;
    bool _isDead = false;
    engine::Vec3 _defaultCharScale{1.0f};
    engine::Vec3 _defaultBandScale{1.0f};
    std::shared_ptr<engine::Material> _bodyDefaultMat;
};

}  // namespace game
