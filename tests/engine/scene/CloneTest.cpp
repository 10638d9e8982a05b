#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/CloneContext.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

struct Pointer : Clonable<Pointer, Behaviour> {
    Ref<SceneObject> target;
    int value = 0;
    int awakeCount = 0;
    void Awake() override { ++awakeCount; }
    // Remap replaces a target that has a counterpart in the copied tree and leaves a target
    // outside it as it is.
    void RemapReferences(const CloneContext& context) override { context.Remap(target); }
};

struct NotClonable : Behaviour {};

class CloneTest : public ::testing::Test {
protected:
    Runtime runtime;
    Scene& scene = runtime.Scenes().CreateScene("Test");
};

TEST_F(CloneTest, CopiesTheTreeBesideTheSourceWithReferencesIntoTheCopy) {
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& source = parent.CreateChild("row");
    source.SetTag("Row");
    source.GetTransform().SetLocalPosition({1, 2, 3});
    source.GetTransform().SetLocalScale(Vec3{2.0f});
    SceneObject& label = source.CreateChild("label");
    label.SetActive(false);
    auto& pointer = source.AddComponent<Pointer>();
    pointer.target = Ref<SceneObject>(label);
    pointer.value = 7;
    auto& outsidePointer = label.AddComponent<Pointer>();
    outsidePointer.target = Ref<SceneObject>(parent);

    SceneObject& copy = runtime.Clone(source);

    EXPECT_EQ(copy.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(copy.GetTransform().LocalPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(copy.GetTransform().LocalScale(), Vec3{2.0f});
    EXPECT_EQ(copy.Tag(), "Row");
    ASSERT_EQ(copy.GetTransform().ChildCount(), 1);
    SceneObject& labelCopy = copy.GetTransform().GetChild(0).GetSceneObject();
    EXPECT_FALSE(labelCopy.ActiveSelf());

    auto* pointerCopy = copy.GetComponent<Pointer>();
    ASSERT_NE(pointerCopy, &pointer);
    EXPECT_EQ(pointerCopy->value, 7);
    EXPECT_EQ(pointerCopy->target.Get(), &labelCopy) << "refs inside the tree follow the copy";
    EXPECT_EQ(pointerCopy->awakeCount, pointer.awakeCount + 1)
        << "the copy keeps the state and wakes once itself";
    EXPECT_EQ(labelCopy.GetComponent<Pointer>()->target.Get(), &parent) << "refs outside the tree stay";
}

TEST_F(CloneTest, ComponentsThatCannotBeClonedAreLeftOutWithAWarning) {
    SceneObject& source = scene.CreateObject("source");
    source.AddComponent<NotClonable>();
    // The capture has to exist before Clone runs, since the warning is logged during that call.
    LogCapture log;
    SceneObject& copy = runtime.Clone(source);
    EXPECT_EQ(copy.GetComponent<NotClonable>(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot be cloned"));
}

}  // namespace
}  // namespace engine
