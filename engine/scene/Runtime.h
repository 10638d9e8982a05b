// The runtime owns the scenes, the behaviour schedule, the routines, the tweens and the engine
// systems, and runs the frame in this order:
//   1. advance time (a real frame step is clamped to 0.1 s; headless runs use an exact fixed step)
//   2. engine systems begin the frame (input sampling, service callbacks)
//   3. zero or more fixed steps of 0.02 s: fixed updates, then each system's fixed step
//      (the physics step and its trigger callbacks)
//   4. starts of newly live behaviours, then updates
//   5. routines resume, tweens advance
//   6. late updates, then routines waiting for the end of the frame
//   7. destroyed objects go away, scene loads and unloads complete
// Rendering (the app's business) follows.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/BehaviourSchedule.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class FrameSystem;
struct LiveRenderers;
class PhysicsWorld;
class RoutineScheduler;
class SpriteRegistry;
class TweenManager;
class Component;
class CloneContext;

struct RuntimeOptions {
    // Every frame lasts exactly this long (headless runs and tests); nullopt for real time.
    std::optional<double> fixedFrameStep = 1.0 / 60.0;
    uint64_t seed = 1;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The one runtime of the process; null when none exists.
    static Runtime* Current();

    // One frame of the fixed frame step.
    void Step();
    // One frame lasting `realSeconds` (clamped to 0.1 s).
    void Frame(double realSeconds);
    // Steps frames until `seconds` of game time have passed.
    void RunFor(double seconds);
    // Steps frames until the condition holds (checked after each frame) or the limit is reached;
    // true when the condition held.
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds);

    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    SceneManager& Scenes() { return *scenes_; }
    RoutineScheduler& Routines() { return *routines_; }
    TweenManager& Tweens() { return *tweens_; }
    PhysicsWorld& Physics() { return *physics_; }
    BehaviourSchedule& Behaviours() { return behaviours_; }
    // The game's draws: everything that changes what happens in a run.
    Random& GetRandom() { return random_; }
    // Draws that only change the look (particles, confetti). Kept apart so that how many effects a
    // device draws, or how long a window stands open, never moves the game's own draws.
    Random& GetEffectsRandom() { return effectsRandom_; }
    // The pictures that interface images name; kept for the runtime's whole life, through every
    // scene load.
    SpriteRegistry& Sprites() { return *sprites_; }
    const SpriteRegistry& Sprites() const { return *sprites_; }
    // The live renderers of every kind, for drawing.
    LiveRenderers& Renderers() { return *renderers_; }
    const LiveRenderers& Renderers() const { return *renderers_; }

    void AddSystem(FrameSystem& system);
    void RemoveSystem(FrameSystem& system);

    // A new tree from the template in the parent's scene (the active scene without a parent).
    SceneObject& Instantiate(const ObjectTemplate& objectTemplate, Transform* parent = nullptr);
    SceneObject& Instantiate(const ObjectTemplate& objectTemplate, const Vec3& position, const Quat& rotation,
                             Transform* parent = nullptr);
    // A deep copy of the tree beside the source (same parent, same local pose). Refs inside the
    // tree point into the copy; components that cannot be cloned are left out with a warning.
    SceneObject& Clone(SceneObject& source);
    // Marks for destruction at the end of the frame (frame step 7).
    void Destroy(SceneObject& object);
    void Destroy(Component& component);

    // Look-ups over the active objects of the loaded scenes and the keep-alive scene.
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        scenes_->ForEachObject([&](SceneObject& object) {
            if (!found && (includeInactive || object.ActiveInHierarchy())) {
                found = object.GetComponent<T>();
            }
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        scenes_->ForEachObject([&](SceneObject& object) {
            if (includeInactive || object.ActiveInHierarchy()) {
                for (T* component : object.GetComponents<T>()) {
                    found.push_back(component);
                }
            }
        });
        return found;
    }

    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    // While a build scope is open, new and changed objects do not wake; when the outermost scope
    // closes, every object touched meanwhile runs its lifecycle, in creation order.
    // A scope left by an exception wakes nothing: the objects of a build that failed half-way stay
    // asleep until a later scope closes. An exception from a lifecycle hook cannot leave the
    // destructor; it is held and thrown from the next frame instead (see RunFrame).
    class BuildScope {
    public:
        explicit BuildScope(Runtime& runtime);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Runtime& runtime_;
        int exceptionsAtOpen_;
    };

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class Component;

    void RunFrame(double frameSeconds);
    void RunFixedSteps();
    void DestroyMarked();
    // Called by scene objects whose lifecycle must be brought up to date.
    void RequestLifecycle(SceneObject& object);
    void EndBuild();
    void ThrowBuildFault();
    void DestroyTree(SceneObject& root);
    void FreeTree(SceneObject& object);
    SceneObject& CopyTree(const SceneObject& source, Scene& scene, CloneContext& context,
                          std::vector<Component*>& copies);

    RuntimeOptions options_;
    Time time_;
    Random random_;
    Random effectsRandom_;
    BehaviourSchedule behaviours_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<SpriteRegistry> sprites_;
    // Declared before the scenes so that they outlive every renderer, collider and body in them.
    std::unique_ptr<LiveRenderers> renderers_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<FrameSystem*> systems_;
    std::vector<Ref<SceneObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<Ref<SceneObject>> pendingLifecycle_;
    int buildDepth_ = 0;
    // What a lifecycle hook threw while a build scope closed, for the frame to throw.
    std::exception_ptr buildFault_;
};

}  // namespace engine
