// An object's own gravity pulls every body alike, whatever its mass, and only while it is on.
#include <gtest/gtest.h>

#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Runtime.h"
#include "game/character/LocalGravity.h"

namespace game {
namespace {

TEST(LocalGravityTest, AcceleratesAlongWorldUpWhateverTheMassAndStopsWhenSwitchedOff) {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Main");
    std::vector<engine::RigidBody*> bodies;
    std::vector<LocalGravity*> gravities;
    for (const float mass : {1.0f, 50.0f}) {
        engine::SceneObject& object = scene.CreateObject("Falling");
        // Using the mass as the x position puts the spheres 49 units apart, so they never touch.
        object.GetTransform().SetPosition({mass, 0.0f, 0.0f});
        object.AddComponent<engine::SphereCollider>();
        auto& body = object.AddComponent<engine::RigidBody>();
        body.SetMass(mass);
        // The engine's own gravity is off, which leaves LocalGravity as the only pull on the body.
        body.SetUseGravity(false);
        bodies.push_back(&body);
        gravities.push_back(&object.AddComponent<LocalGravity>(-20.0f));
    }

    runtime.RunFor(0.5);
    for (const engine::RigidBody* body : bodies) {
        // A pull of -20 for 0.5 s gives -10. The tolerance of 0.45 equals 0.0225 s of that pull,
        // which leaves room for a small difference in stepped time.
        EXPECT_NEAR(body->Velocity().y, -10.0f, 0.45f) << body->Mass();
        EXPECT_EQ(body->Velocity().x, 0.0f);
    }
    EXPECT_FLOAT_EQ(bodies[0]->Velocity().y, bodies[1]->Velocity().y);

    for (LocalGravity* gravity : gravities) {
        gravity->UseGravity = false;
    }
    // With the pull off, nothing else changes the speed, so the body keeps it instead of stopping.
    const float speed = bodies[0]->Velocity().y;
    runtime.RunFor(0.5);
    EXPECT_FLOAT_EQ(bodies[0]->Velocity().y, speed);
}

}  // namespace
}  // namespace game
