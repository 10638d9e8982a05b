// Throws coins out of a chest, or coin fragments for show, from where it stands; a chest or an
// animation of the course calls it. Whatever it did, it removes its own object five seconds later,
// with any fragments still parented to it. The coins of a chest burst stay in the level.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleEffect.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Transform.h"

namespace game {

class CoinSpawner : public engine::Behaviour {
public:
    // A chest coin lands within this distance of the spawner on both horizontal axes.
    static constexpr float ChestSpread = 3.0f;
    static constexpr float ChestJumpPower = 4.0f;
    static constexpr float ChestJumpSeconds = 0.6f;
    // Between one chest coin and the next.
    static constexpr float ChestInterval = 0.05f;
    // A fragment is thrown this many times the size its template gives it.
    static constexpr float FragmentScale = 2.5f;
    static constexpr float RadialSpeedMin = 5.0f;
    static constexpr float RadialSpeedMax = 15.0f;
    static constexpr float ConeSpeedMin = 3.0f;
    static constexpr float ConeSpeedMax = 10.0f;
    // Radians per second.
    static constexpr float SpinMin = 3.0f;
    static constexpr float SpinMax = 10.0f;
    // A fragment starts to fade after the delay and is gone when the fade ends.
    static constexpr float FragmentVanishDelay = 1.0f;
    static constexpr float FragmentVanishSeconds = 1.0f;
    // After its last action, the spawner waits this long and removes itself.
    static constexpr float DestroyDelay = 5.0f;

    struct Fields {
        // Plays while a chest bursts.
        engine::Ref<engine::ParticleEffect> spawnParticle;
        // A collectable coin: it carries a CoinController.
        engine::ObjectTemplate coinTemplate;
        // A fragment: it carries a CoinEffectFragment, a rigid body and an ObjectVanish.
        engine::ObjectTemplate coinEffectFragmentTemplate;
    };

    explicit CoinSpawner(Fields fields);

    // A timed routine: spawnCount coins, one every ChestInterval, each jumping from the spawner to
    // a random point at its height within ChestSpread on x and z; a coin can be collected once it
    // has landed. Then DestroyObject(DestroyDelay).
    engine::RoutineHandle SpawnChest(int spawnCount);
    // spawnCount fragments, children of the spawner, flung at once in the spawner's world XY plane
    // (a random direction, 5 to 15 units per second) and spinning; then DestroyObject(DestroyDelay).
    void SpawnRadial(int spawnCount);
    // As SpawnRadial, but the fragments have no parent and fly along the spawner's forward axis at
    // 3 to 10 units per second.
    void SpawnCone(int spawnCount);
    // A timed routine: after `delay` seconds the spawner's object is destroyed.
    engine::RoutineHandle DestroyObject(float delay);

private:
    engine::Routine ChestRoutine(int spawnCount);
    engine::Routine DestroyRoutine(float delay);
    void ThrowFragment(engine::Transform* parent, const engine::Vec3& velocity);

    Fields _fields;
};

}  // namespace game
