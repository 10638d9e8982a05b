#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/Runtime.h"
#include "tests/engine/support/Recorder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::Journal;
using testing::Recorder;

class LifecycleTest : public ::testing::Test {
protected:
    Journal journal;  // outlives the runtime, whose teardown still writes to it
    Runtime runtime;
    Scene& scene = runtime.Scenes().CreateScene("Test");
};

TEST_F(LifecycleTest, FirstFrameRunsHooksInFrameOrder) {
    SceneObject& object = scene.CreateObject("a");
    // With true as the last argument the journal also receives the update hooks. The recorders
    // made without it leave those out, which keeps the expected lists short.
    object.AddComponent<Recorder>(journal, "a", true);
    // Adding a component to an active object wakes and enables it inside the call, before a frame
    // has run. Start waits for the next step.
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));

    journal.clear();
    runtime.Step();  // 1/60 s: no fixed step is due yet
    EXPECT_THAT(journal, ElementsAre("a.Start", "a.Update", "a.LateUpdate"));

    journal.clear();
    runtime.Step();  // 2/60 s passes the first 0.02 s fixed step
    EXPECT_THAT(journal, ElementsAre("a.FixedUpdate", "a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, FixedStepsFollowGameTimeExactly) {
    struct Counter : Behaviour {
        int fixedSteps = 0;
        void FixedUpdate() override { ++fixedSteps; }
    };
    auto& counter = scene.CreateObject("c").AddComponent<Counter>();
    // One second is 60 frames of 1/60 s and 50 fixed steps of 0.02 s. Time left over in a frame
    // must carry into the next, or the fixed count would drift from 50.
    runtime.RunFor(1.0);
    EXPECT_EQ(runtime.GetTime().frameCount, 60);
    EXPECT_EQ(counter.fixedSteps, 50);
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActivated) {
    SceneObject& object = scene.CreateObject("a");
    object.SetActive(false);
    // The object is already inactive when the component arrives, so even Awake is held back.
    object.AddComponent<Recorder>(journal, "a");
    runtime.Step();
    EXPECT_TRUE(journal.empty());

    object.SetActive(true);
    runtime.Step();
    object.SetActive(false);
    object.SetActive(true);
    // Awake and Start appear once although the object is activated twice. OnEnable comes with each
    // activation.
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnEnable"));
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButNeitherEnablesNorStarts) {
    SceneObject& object = scene.CreateObject("a");
    {
        // The scope delays waking, so SetEnabled(false) takes effect before the hooks run. Without
        // it, AddComponent would call Awake and OnEnable at once, and OnEnable would be in the
        // journal.
        Runtime::BuildScope build(runtime);
        object.AddComponent<Recorder>(journal, "a", true).SetEnabled(false);
    }
    runtime.Step();
    EXPECT_THAT(journal, ElementsAre("a.Awake"));
}

TEST_F(LifecycleTest, NoExceptionLeavesABuildScopeThroughItsDestructor) {
    struct ThrowingAwake : Behaviour {
        void Awake() override { throw std::runtime_error("awake failed"); }
    };
    // A build that fails half-way wakes nothing while its exception passes.
    SceneObject& half = scene.CreateObject("half");
    EXPECT_THROW(
        {
            Runtime::BuildScope build(runtime);
            half.AddComponent<Recorder>(journal, "half");
            half.AddComponent<ThrowingAwake>();
            throw std::invalid_argument("bad content");
        },
        std::invalid_argument);
    EXPECT_TRUE(journal.empty());

    // It wakes with the next build; its throwing hook is held and ends the next frame, and the
    // objects after it still wake.
    SceneObject& later = scene.CreateObject("later");
    {
        Runtime::BuildScope build(runtime);
        later.AddComponent<Recorder>(journal, "later");
    }
    EXPECT_THAT(journal, ::testing::IsSupersetOf({"half.Awake", "later.Awake", "later.OnEnable"}));
    EXPECT_THROW(runtime.Step(), std::runtime_error);
    EXPECT_NO_THROW(runtime.Step());
}

TEST_F(LifecycleTest, ParentDeactivationReachesDescendants) {
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = parent.CreateChild("child");
    child.AddComponent<Recorder>(journal, "child");
    parent.SetActive(false);
    // The child's own flag stays true while its parent is off. That is why switching the parent
    // back on is enough to enable the child again.
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    parent.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("child.Awake", "child.OnEnable", "child.OnDisable", "child.OnEnable"));
}

TEST_F(LifecycleTest, DestroyHappensAtTheEndOfTheFrameAndEmptiesRefs) {
    struct SelfDestroying : Behaviour {
        Journal* journal = nullptr;
        void Update() override {
            GetRuntime().Destroy(GetSceneObject());
            journal->push_back(GetSceneObject().Name() + " still here after Destroy");
        }
    };
    SceneObject& object = scene.CreateObject("doomed");
    object.CreateChild("child").AddComponent<Recorder>(journal, "child");
    object.AddComponent<SelfDestroying>().journal = &journal;
    Ref<SceneObject> ref(object);
    Ref<Recorder> childRecorder(object.GetComponentInChildren<Recorder>());
    journal.clear();

    runtime.Step();
    EXPECT_THAT(journal, ElementsAre("child.Start", "doomed still here after Destroy", "child.OnDisable",
                                     "child.OnDestroy"));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRecorder);
    EXPECT_TRUE(scene.RootObjects().empty());
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    SceneObject& object = scene.CreateObject("a");
    Ref<Recorder> recorder(object.AddComponent<Recorder>(journal, "a"));
    // The reference is followed while the component still exists; after the step it is empty and
    // must not be dereferenced.
    runtime.Destroy(*recorder);
    runtime.Step();
    EXPECT_FALSE(recorder);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(journal.back(), "a.OnDestroy");
}

// Writes its label on every update, at the execution order it is given.
struct Ordered : Behaviour {
    Ordered(Journal& journal, std::string label, int order)
        : journal(journal), label(std::move(label)), order(order) {}
    int ExecutionOrder() const override { return order; }
    void Update() override { journal.push_back(label); }
    Journal& journal;
    std::string label;
    int order;
};

TEST_F(LifecycleTest, ExecutionOrderRunsFirstThenCreationOrder) {
    scene.CreateObject("x").AddComponent<Ordered>(journal, "second", 0);
    scene.CreateObject("y").AddComponent<Ordered>(journal, "third", 0);
    scene.CreateObject("z").AddComponent<Ordered>(journal, "first", -100);
    runtime.Step();
    EXPECT_THAT(journal, ElementsAre("first", "second", "third"));
}

TEST_F(LifecycleTest, BehavioursLeavingAnywhereInTheScheduleLeaveTheRestInOrder) {
    // Made in the late update and destroyed at the end of the same frame: it leaves before it is
    // ever merged into its order's list or started.
    struct LateMaker : Behaviour {
        void LateUpdate() override {
            if (!made) {
                SceneObject& late = GetSceneObject().CreateChild("late");
                late.AddComponent<Recorder>(*journal, "late");
                GetRuntime().Destroy(late);
                made = true;
            }
        }
        Journal* journal = nullptr;
        bool made = false;
    };
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 9; ++i) {
        SceneObject& object = scene.CreateObject("b" + std::to_string(i));
        object.AddComponent<Ordered>(journal, object.Name(), i % 3 == 0 ? -5 : 0);
        objects.push_back(&object);
    }
    scene.CreateObject("maker").AddComponent<LateMaker>().journal = &journal;
    runtime.Step();
    EXPECT_THAT(journal, ElementsAre("b0", "b3", "b6", "b1", "b2", "b4", "b5", "b7", "b8", "late.Awake",
                                     "late.OnEnable", "late.OnDisable", "late.OnDestroy"));
    const size_t scheduled = runtime.Behaviours().Count();

    // The first and last of each order, and one from the middle.
    for (const int gone : {0, 6, 1, 4, 8}) {
        runtime.Destroy(*objects[static_cast<size_t>(gone)]);
    }
    runtime.Step();
    journal.clear();
    runtime.Step();
    EXPECT_THAT(journal, ElementsAre("b3", "b2", "b5", "b7"));
    EXPECT_EQ(runtime.Behaviours().Count(), scheduled - 5);

    scene.CreateObject("b9").AddComponent<Ordered>(journal, "b9", -5);
    journal.clear();
    runtime.Step();
    EXPECT_THAT(journal, ElementsAre("b3", "b9", "b2", "b5", "b7")) << "a newcomer joins behind its order";
}

TEST_F(LifecycleTest, ApplicationPauseAndQuitReachEveryAwakeBehaviour) {
    SceneObject& active = scene.CreateObject("active");
    active.AddComponent<Recorder>(journal, "active");
    SceneObject& asleep = scene.CreateObject("asleep");
    asleep.AddComponent<Recorder>(journal, "asleep");
    // This recorder woke before its object was switched off, so it still gets pause and quit.
    asleep.SetActive(false);
    SceneObject& neverAwake = scene.CreateObject("never");
    neverAwake.SetActive(false);
    // Added to an object that is already inactive, this recorder has not woken and must be passed
    // over by both messages.
    neverAwake.AddComponent<Recorder>(journal, "never");
    journal.clear();

    runtime.SendApplicationPause(true);
    runtime.SendApplicationQuit();
    EXPECT_THAT(journal, ElementsAre("active.Pause", "asleep.Pause", "active.Quit", "asleep.Quit"));
}

TEST_F(LifecycleTest, TemplateTreeIsCompleteBeforeAnythingInItWakes) {
    struct FindsChildOnAwake : Behaviour {
        bool sawChild = false;
        void Awake() override { sawChild = GetSceneObject().GetComponentInChildren<Recorder>() != nullptr; }
    };
    const ObjectTemplate tree("Tree", [&](SceneObject& root) {
        // This component is added before the leaf exists. If it woke right here, its Awake would
        // look for a Recorder among the children and find none.
        root.AddComponent<FindsChildOnAwake>();
        root.CreateChild("leaf").AddComponent<Recorder>(journal, "leaf");
        EXPECT_TRUE(journal.empty()) << "nothing wakes while the template builds";
    });
    // By the time this returns, the tree has been built, placed and woken, so the hooks already
    // show in the journal without a step.
    SceneObject& made = runtime.Instantiate(tree, Vec3{1, 2, 3}, IdentityRotation);
    EXPECT_TRUE(made.GetComponent<FindsChildOnAwake>()->sawChild);
    EXPECT_THAT(journal, ElementsAre("leaf.Awake", "leaf.OnEnable"));
    EXPECT_EQ(made.GetTransform().Position(), (Vec3{1, 2, 3}));
}

TEST_F(LifecycleTest, LookupsAcrossTheHierarchyAndScenes) {
    SceneObject& root = scene.CreateObject("root");
    SceneObject& child = root.CreateChild("child");
    SceneObject& grandchild = child.CreateChild("grandchild");
    auto& deep = grandchild.AddComponent<Recorder>(journal, "deep");
    grandchild.SetTag("Player");

    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &deep);
    // The upward search starts at the object itself, so it finds the recorder on the grandchild.
    EXPECT_EQ(grandchild.GetComponentInParent<Recorder>(), &deep);
    EXPECT_EQ(runtime.FindWithTag("Player"), &grandchild);
    EXPECT_EQ(runtime.FindObjectOfType<Recorder>(), &deep);

    // The grandchild's own flag is untouched, but its parent is off, which makes it inactive in
    // the hierarchy. Look-ups skip it from here on unless true is passed to include inactive
    // objects.
    child.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &deep);
    EXPECT_EQ(runtime.FindWithTag("Player"), nullptr);
    EXPECT_EQ(runtime.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(runtime.FindObjectOfType<Recorder>(true), &deep);
}

}  // namespace
}  // namespace engine
