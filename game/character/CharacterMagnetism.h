// The magnets' hold on the character, beside the core on the character's root: the magnet pickup
// switches the character's attraction volume on for a while, drawing coins and diamonds in, and
// magnetic fields on the track pull the bar's farthest plate off while the character stands on
// them. The core starts and stops the field check with the run.
#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Behaviour.h"

namespace game {

class CharacterCore;
class CharacterEffectRenderer;
class GroundDetection;

class CharacterMagnetism : public engine::Behaviour {
public:
    static constexpr float MagneticFieldCheckInterval = 0.04f;

    struct Fields {
        // The attraction volume that the magnet pickup switches on.
        engine::Ref<engine::Collider> magneticCollider;
    };

    explicit CharacterMagnetism(Fields fields) : _fields(std::move(fields)) {}

    // Never ends by itself: while the character stands on a magnetic field, hands the field (the
    // one with the greatest z) the farthest plate every MagneticFieldCheckInterval seconds.
    engine::Routine LostWeightIfOnMagneticField();
    // (Re)starts the magnetic-field check, so that never two run at once.
    void StartMagneticFieldCheck();
    void StopMagneticFieldCheck();
    // The magnet's pull ends at once: its volume and its effect go off.
    void EndMagnet();

protected:
    void Awake() override;
    void Start() override;

private:
    void Magnetize();

    Fields _fields;
    engine::Ref<CharacterCore> _core;
    engine::Ref<CharacterEffectRenderer> _effectRenderer;
    engine::Ref<GroundDetection> _groundDetection;
    engine::RoutineHandle _magneticFieldCheckRoutine;
    // The end of the magnet's pull, pending while it draws pickups in.
    engine::RoutineHandle _magnetRoutine;
};

}  // namespace game
