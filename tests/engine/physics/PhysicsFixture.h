// A runtime with one scene and helpers to build physics objects and to step whole physics steps.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Runtime.h"

namespace engine {

// Writes down every trigger callback its object hears, as "enter <other>" or "exit <other>".
struct TriggerLog : Behaviour {
    std::vector<std::string> events;
    void OnTriggerEnter(Collider& other) override {
        events.push_back("enter " + other.GetSceneObject().Name());
    }
    void OnTriggerExit(Collider& other) override {
        events.push_back("exit " + other.GetSceneObject().Name());
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    Runtime runtime;
    Scene& scene = runtime.Scenes().CreateScene("Test");
    PhysicsWorld& physics = runtime.Physics();

    SceneObject& MakeBox(std::string name, const Vec3& position, const Vec3& size, int layer = 0) {
        SceneObject& object = scene.CreateObject(std::move(name));
        object.GetTransform().SetPosition(position);
        object.SetLayer(layer);
        object.AddComponent<BoxCollider>(size);
        return object;
    }

    // A static floor whose top face is at y = 0.
    SceneObject& MakeGround(int layer = 0) { return MakeBox("Ground", {0, -0.5f, 0}, {40, 1, 400}, layer); }

    SceneObject& MakeTrigger(std::string name, const Vec3& position, const Vec3& size, int layer = 0) {
        SceneObject& object = MakeBox(std::move(name), position, size, layer);
        object.GetComponent<BoxCollider>()->SetTrigger(true);
        return object;
    }

    // Runs frames until `count` more physics steps have run.
    void StepPhysics(int count) {
        const double target =
            runtime.GetTime().fixedTime + count * double(runtime.GetTime().fixedDeltaTime) - 1e-9;
        while (runtime.GetTime().fixedTime < target) {
            runtime.Step();
        }
    }
};

}  // namespace engine
