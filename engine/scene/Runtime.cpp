#include "engine/scene/Runtime.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LiveRenderers.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/CloneContext.h"
#include "engine/scene/FrameSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/SpriteRegistry.h"

namespace engine {
namespace {

Runtime* currentRuntime = nullptr;

// In seconds: Frame(0.25) advances by 0.1, which also bounds how many fixed steps one slow frame
// can cause.
constexpr double MaxFrameStep = 0.1;
// Sums of 1/60 frame steps must reach each 0.02 s fixed step on the frame they should.
constexpr double FixedStepEpsilon = 1e-9;

}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : options_(options),
      random_(options.seed),
      effectsRandom_(options.seed),
      routines_(std::make_unique<RoutineScheduler>(time_)),
      tweens_(std::make_unique<TweenManager>()),
      sprites_(std::make_unique<SpriteRegistry>()),
      renderers_(std::make_unique<LiveRenderers>()),
      physics_(std::make_unique<PhysicsWorld>()),
      scenes_(std::make_unique<SceneManager>(*this)) {
    assert(!currentRuntime && "one runtime at a time");
    currentRuntime = this;
    AddSystem(*physics_);
}

Runtime::~Runtime() {
    // Every object goes through its destruction so that behaviours leave the systems they joined.
    while (scenes_->SceneCount() > 0) {
        scenes_->UnloadNow(scenes_->GetSceneAt(0));
    }
    for (SceneObject* root : std::vector<SceneObject*>(scenes_->KeepAliveScene().RootObjects())) {
        DestroyTree(*root);
    }
    // Scenes go first, while tweens and routines still exist. physics_ is left to the member
    // destructors, which run after this body.
    scenes_.reset();
    tweens_.reset();
    routines_.reset();
    currentRuntime = nullptr;
}

Runtime* Runtime::Current() {
    return currentRuntime;
}

void Runtime::Step() {
    assert(options_.fixedFrameStep && "Step needs a fixed frame step; use Frame for real time");
    RunFrame(*options_.fixedFrameStep);
}

void Runtime::Frame(double realSeconds) {
    RunFrame(std::clamp(realSeconds, 0.0, MaxFrameStep));
}

void Runtime::RunFor(double seconds) {
    const double end = time_.time + seconds;
    // The tolerance absorbs rounding: with 1/60 s steps at normal time scale, RunFor(0.1) takes 6
    // frames even if their sum lands just below 0.1.
    while (time_.time + FixedStepEpsilon < end) {
        Step();
    }
}

bool Runtime::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    const double end = time_.time + limitSeconds;
    // Tested before the first step too, so a condition that already holds returns true without
    // running a frame. It is also tested after the last frame, before the limit can return false.
    while (!condition()) {
        if (time_.time + FixedStepEpsilon >= end) {
            return false;
        }
        Step();
    }
    return true;
}

void Runtime::RunFrame(double frameSeconds) {
    // A fault from a build outside any frame (a test's set-up, the app's start) ends the next one.
    ThrowBuildFault();
    // 1. time
    time_.unscaledDeltaTime = static_cast<float>(frameSeconds);
    time_.deltaTime = static_cast<float>(frameSeconds * time_.timeScale);
    time_.time += frameSeconds * time_.timeScale;
    ++time_.frameCount;

    // 2. systems begin the frame
    for (FrameSystem* system : std::vector<FrameSystem*>(systems_)) {
        system->BeginFrame();
    }

    // 3. fixed steps
    RunFixedSteps();

    // 4. starts, updates
    behaviours_.RunStarts();
    behaviours_.RunUpdates();

    // 5. routines, tweens
    routines_->ResumeFramePass();
    // The unrounded step, so that stepped frames sum to a tween's duration on the frame they should.
    tweens_->Update(frameSeconds * time_.timeScale);

    // 6. late updates, end-of-frame waits
    behaviours_.RunLateUpdates();
    routines_->ResumeEndOfFramePass();

    // 7. destruction, scene operations
    DestroyMarked();
    scenes_->CompletePendingOperations();
    DestroyMarked();
    ThrowBuildFault();
}

void Runtime::RunFixedSteps() {
    const float frameDelta = time_.deltaTime;
    // Catches fixed time up with game time. From 0 with 1/60 s frames and 0.02 s steps, the first
    // frame reaches 0.0167 and runs no step; each of the next five runs one, so 6 frames give 5
    // steps.
    while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + FixedStepEpsilon) {
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        // Code that reads deltaTime during a fixed step sees the fixed length. The frame's own
        // value is put back afterwards for the updates.
        time_.deltaTime = time_.fixedDeltaTime;
        behaviours_.RunFixedUpdates();
        for (FrameSystem* system : std::vector<FrameSystem*>(systems_)) {
            system->FixedStep(time_.fixedDeltaTime);
        }
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
    }
}

void Runtime::AddSystem(FrameSystem& system) {
    systems_.push_back(&system);
}

void Runtime::RemoveSystem(FrameSystem& system) {
    std::erase(systems_, &system);
}

SceneObject& Runtime::Instantiate(const ObjectTemplate& objectTemplate, Transform* parent) {
    Scene* scene = parent ? &parent->GetSceneObject().GetScene() : scenes_->ActiveScene();
    assert(scene && "instantiating needs a parent or an active scene");
    // Closes on return, after Build, so the new tree wakes complete, or later still if an outer
    // scope is open.
    BuildScope scope(*this);
    SceneObject& root = scene->CreateObject(objectTemplate.Name());
    if (parent) {
        root.GetTransform().SetParent(parent, false);
    }
    objectTemplate.Build(root);
    return root;
}

SceneObject& Runtime::Instantiate(const ObjectTemplate& objectTemplate, const Vec3& position,
                                  const Quat& rotation, Transform* parent) {
    BuildScope scope(*this);
    SceneObject& root = Instantiate(objectTemplate, parent);
    root.GetTransform().SetPositionAndRotation(position, rotation);
    return root;
}

SceneObject& Runtime::Clone(SceneObject& source) {
    BuildScope scope(*this);
    CloneContext context;
    std::vector<Component*> copies;
    SceneObject& copy = CopyTree(source, source.GetScene(), context, copies);
    Transform& copyTransform = copy.GetTransform();
    const Transform& sourceTransform = source.GetTransform();
    // CopyTree sets the parent and pose of descendants only, so the root gets its own here.
    copyTransform.SetParent(sourceTransform.Parent(), false);
    copyTransform.SetLocalPosition(sourceTransform.LocalPosition());
    copyTransform.SetLocalRotation(sourceTransform.LocalRotation());
    copyTransform.SetLocalScale(sourceTransform.LocalScale());
    // Waits until the whole tree is copied, because a component near the root may refer to an
    // object far below it.
    for (Component* component : copies) {
        component->RemapReferences(context);
    }
    return copy;
}

SceneObject& Runtime::CopyTree(const SceneObject& source, Scene& scene, CloneContext& context,
                               std::vector<Component*>& copies) {
    SceneObject& copy = scene.CreateObject(source.Name());
    copy.SetTag(source.Tag());
    copy.SetLayer(source.Layer());
    copy.SetActive(source.ActiveSelf());
    context.Add(source, copy);
    context.Add(source.GetTransform(), copy.GetTransform());
    for (const auto& component : source.Components()) {
        if (component->IsBeingDestroyed()) {
            continue;
        }
        std::unique_ptr<Component> clone = component->CloneComponent();
        if (!clone) {
            Log::Warning("{}: a component of this object cannot be cloned; the copy goes without it",
                         source.Name());
            continue;
        }
        context.Add(*component, *clone);
        copies.push_back(clone.get());
        copy.Attach(std::move(clone));
    }
    for (const Transform* child : source.GetTransform().Children()) {
        SceneObject& childCopy = CopyTree(child->GetSceneObject(), scene, context, copies);
        childCopy.GetTransform().SetParent(&copy.GetTransform(), false);
        const Transform& childSource = *child;
        childCopy.GetTransform().SetLocalPosition(childSource.LocalPosition());
        childCopy.GetTransform().SetLocalRotation(childSource.LocalRotation());
        childCopy.GetTransform().SetLocalScale(childSource.LocalScale());
    }
    return copy;
}

void Runtime::Destroy(SceneObject& object) {
    if (object.markedForDestroy_) {
        return;
    }
    // Only this object is marked now; DestroyTree marks its descendants when the queue is
    // processed.
    object.markedForDestroy_ = true;
    destroyQueue_.emplace_back(object);
}

void Runtime::Destroy(Component& component) {
    if (&component == &component.GetSceneObject().GetTransform()) {
        Destroy(component.GetSceneObject());  // a transform goes only with its object
        return;
    }
    componentDestroyQueue_.emplace_back(component);
}

void Runtime::DestroyMarked() {
    // Destruction hooks may destroy more; keep going until nothing is left.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (const Ref<Component>& ref : components) {
            if (Component* component = ref.Get()) {
                SceneObject& object = component->GetSceneObject();
                object.DestroyComponent(*component);
                std::erase_if(object.components_,
                              [&](const auto& owned) { return owned.get() == component; });
            }
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (const Ref<SceneObject>& ref : objects) {
            if (SceneObject* object = ref.Get()) {
                DestroyTree(*object);
            }
        }
    }
}

namespace {

// Collects the tree with each parent ahead of its children and sets no marks itself. A with
// children B and D, where B has a child C, gives A, B, C, D.
void MarkTree(SceneObject& object, std::vector<SceneObject*>& preOrder) {
    preOrder.push_back(&object);
    for (Transform* child : object.GetTransform().Children()) {
        MarkTree(child->GetSceneObject(), preOrder);
    }
}

}  // namespace

void Runtime::DestroyTree(SceneObject& root) {
    std::vector<SceneObject*> tree;
    MarkTree(root, tree);
    std::vector<Ref<SceneObject>> refs(tree.begin(), tree.end());
    for (SceneObject* object : tree) {
        // Marked before any hook runs, so a hook that calls Destroy on an object of this tree
        // returns early and queues nothing.
        object->markedForDestroy_ = true;
    }
    // Disable top-down, then destroy bottom-up, so that no hook sees a half-freed tree.
    for (const auto& ref : refs) {
        if (SceneObject* object = ref.Get()) {
            // Indexed, with the size read again each time, because a hook may add components and
            // reallocate the vector.
            for (size_t i = 0; i < object->components_.size(); ++i) {
                Component& component = *object->components_[i];
                if (component.live_) {
                    // Cleared before the hook, so IsLive() is already false inside it and a second
                    // pass would skip this component.
                    component.live_ = false;
                    component.HandleDisable();
                }
            }
        }
    }
    for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
        if (SceneObject* object = it->Get()) {
            // Last attached goes first: three components are visited as 2, 1, 0, and an empty list
            // is skipped without the unsigned index wrapping.
            for (size_t i = object->components_.size(); i-- > 0;) {
                object->DestroyComponent(*object->components_[i]);
            }
        }
    }
    if (!root.GetTransform().Parent() || !root.GetTransform().Parent()->GetSceneObject().markedForDestroy_) {
        root.GetTransform().DetachFromParent();
    }
    FreeTree(root);
}

void Runtime::FreeTree(SceneObject& object) {
    // Children created by a destruction hook are freed with the rest of the tree.
    for (Transform* child : std::vector<Transform*>(object.GetTransform().Children())) {
        SceneObject& childObject = child->GetSceneObject();
        for (size_t i = childObject.components_.size(); i-- > 0;) {
            childObject.DestroyComponent(*childObject.components_[i]);
        }
        FreeTree(childObject);
    }
    std::erase_if(pendingLifecycle_,
                  [&](const Ref<SceneObject>& pending) { return pending.Get() == &object; });
    scenes_->FreeObject(object);
}

SceneObject* Runtime::FindWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    scenes_->ForEachObject([&](SceneObject& object) {
        // The walk can't be stopped from here, so once a match is found the remaining objects are
        // just passed over. Null is returned when nothing matches.
        if (!found && object.ActiveInHierarchy() && object.CompareTag(tag)) {
            found = &object;
        }
    });
    return found;
}

std::vector<SceneObject*> Runtime::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    scenes_->ForEachObject([&](SceneObject& object) {
        if (object.ActiveInHierarchy() && object.CompareTag(tag)) {
            found.push_back(&object);
        }
    });
    return found;
}

void Runtime::SendApplicationPause(bool paused) {
    behaviours_.ForEachAwake([paused](Behaviour& behaviour) { behaviour.NotifyApplicationPause(paused); });
}

void Runtime::SendApplicationQuit() {
    behaviours_.ForEachAwake([](Behaviour& behaviour) { behaviour.NotifyApplicationQuit(); });
}

void Runtime::RequestLifecycle(SceneObject& object) {
    if (buildDepth_ > 0) {
        // The flag gives an object one entry however many changes a build makes to it, placed by
        // its first change.
        if (!object.lifecyclePending_) {
            object.lifecyclePending_ = true;
            pendingLifecycle_.emplace_back(object);
        }
        return;
    }
    object.RefreshLifecycle();
}

Runtime::BuildScope::BuildScope(Runtime& runtime)
    : runtime_(runtime), exceptionsAtOpen_(std::uncaught_exceptions()) {
    ++runtime_.buildDepth_;
}

Runtime::BuildScope::~BuildScope() {
    if (--runtime_.buildDepth_ > 0 || std::uncaught_exceptions() > exceptionsAtOpen_) {
        return;
    }
    try {
        runtime_.EndBuild();
    } catch (...) {
        if (!runtime_.buildFault_) {
            runtime_.buildFault_ = std::current_exception();
        }
    }
}

void Runtime::ThrowBuildFault() {
    if (buildFault_) {
        std::rethrow_exception(std::exchange(buildFault_, nullptr));
    }
}

void Runtime::EndBuild() {
    auto pending = std::move(pendingLifecycle_);
    pendingLifecycle_.clear();
    // One object's failing hook does not keep the others asleep; the first fault goes on.
    std::exception_ptr fault;
    for (const Ref<SceneObject>& ref : pending) {
        if (SceneObject* object = ref.Get()) {
            try {
                object->RefreshLifecycle();
            } catch (...) {
                if (!fault) {
                    fault = std::current_exception();
                }
            }
        }
    }
    if (fault) {
        std::rethrow_exception(fault);
    }
}

}  // namespace engine
