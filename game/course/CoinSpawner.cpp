#include "game/course/CoinSpawner.h"

#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/course/CoinController.h"
#include "game/frame/ObjectVanish.h"

namespace game {
namespace {

// Draws from the enclosing square and throws away points outside the circle, about one in five,
// which keeps the spread even over the area. The length of the result varies between 0 and 1.
engine::Vec2 InsideUnitCircle(engine::Random& random) {
    while (true) {
        const engine::Vec2 point{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1.0f) {
            return point;
        }
    }
}

// Rejection as for the circle, but nearly half the draws are thrown away, since the sphere fills
// about 52 % of its cube.
engine::Vec3 InsideUnitSphere(engine::Random& random) {
    while (true) {
        const engine::Vec3 point{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                                 random.Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1.0f) {
            return point;
        }
    }
}

}  // namespace

CoinSpawner::CoinSpawner(Fields fields) : _fields(std::move(fields)) {}

engine::RoutineHandle CoinSpawner::SpawnChest(int spawnCount) {
    return StartRoutine(ChestRoutine(spawnCount));
}

engine::Routine CoinSpawner::ChestRoutine(int spawnCount) {
    if (_fields.spawnParticle) {
        _fields.spawnParticle->Play();
    }
    engine::Runtime& runtime = GetRuntime();
    engine::Random& random = runtime.GetRandom();
    for (int i = 0; i < spawnCount && _fields.coinTemplate; ++i) {
        const engine::Vec3 origin = GetTransform().Position();
        engine::SceneObject& coin =
            runtime.Instantiate(_fields.coinTemplate, origin, engine::IdentityRotation);
        const CoinController* controller = coin.GetComponent<CoinController>();
        // Off while the coin is in the air, so that it cannot be taken before it lands.
        const engine::Ref<engine::SphereCollider> volume = controller ? controller->Collider() : nullptr;
        if (volume) {
            volume->SetEnabled(false);
        }
        const engine::Vec3 landing{random.Range(origin.x - ChestSpread, origin.x + ChestSpread), origin.y,
                                   random.Range(origin.z - ChestSpread, origin.z + ChestSpread)};
        runtime.Tweens()
            .Jump(coin.GetTransform(), landing, ChestJumpPower, 1, ChestJumpSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete([volume] {
                if (volume) {
                    volume->SetEnabled(true);
                }
            });
        co_await engine::WaitForSeconds{ChestInterval};
    }
    if (_fields.spawnParticle) {
        _fields.spawnParticle->Stop();
    }
    DestroyObject(DestroyDelay);
}

void CoinSpawner::SpawnRadial(int spawnCount) {
    engine::Random& random = GetRuntime().GetRandom();
    for (int i = 0; i < spawnCount; ++i) {
        const engine::Vec2 direction = InsideUnitCircle(random);
        // The point is not normalised, so its length scales the drawn speed: length 0.5 with speed
        // 10 gives 5.
        const float speed = random.Range(RadialSpeedMin, RadialSpeedMax);
        ThrowFragment(&GetTransform(), engine::Vec3{direction * speed, 0.0f});
    }
    DestroyObject(DestroyDelay);
}

void CoinSpawner::SpawnCone(int spawnCount) {
    engine::Random& random = GetRuntime().GetRandom();
    for (int i = 0; i < spawnCount; ++i) {
        ThrowFragment(nullptr, GetTransform().Forward() * random.Range(ConeSpeedMin, ConeSpeedMax));
    }
    DestroyObject(DestroyDelay);
}

void CoinSpawner::ThrowFragment(engine::Transform* parent, const engine::Vec3& velocity) {
    if (!_fields.coinEffectFragmentTemplate) {
        return;
    }
    engine::Runtime& runtime = GetRuntime();
    engine::SceneObject& fragment = runtime.Instantiate(
        _fields.coinEffectFragmentTemplate, GetTransform().Position(), engine::IdentityRotation, parent);
    engine::Transform& transform = fragment.GetTransform();
    transform.SetLocalScale(transform.LocalScale() * FragmentScale);
    if (engine::RigidBody* body = fragment.GetComponent<engine::RigidBody>()) {
        engine::Random& random = runtime.GetRandom();
        body->AddForce(velocity, engine::ForceMode::VelocityChange);
        body->AddTorque(InsideUnitSphere(random) * random.Range(SpinMin, SpinMax),
                        engine::ForceMode::VelocityChange);
    }
    if (ObjectVanish* vanish = fragment.GetComponent<ObjectVanish>()) {
        vanish->Vanish(FragmentVanishSeconds, FragmentVanishDelay, true);
    }
}

// Calls do not replace one another: each starts its own countdown, and the first to run out
// destroys the object.
engine::RoutineHandle CoinSpawner::DestroyObject(float delay) {
    return StartRoutine(DestroyRoutine(delay));
}

engine::Routine CoinSpawner::DestroyRoutine(float delay) {
    co_await engine::WaitForSeconds{delay};
    GetRuntime().Destroy(GetSceneObject());
}

}  // namespace game
