/*
 * Checks the tween shortcuts for transforms, canvas groups and materials. The main test starts one
 * tween for each shortcut, stores a reader with its expected values in a table, and then advances
 * time once for all of them. The others cover axes that must stay free, relative ends and an ease
 * that overshoots. A final test outside the fixture clones a CanvasGroup.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "TweenFixture.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::testing {
namespace {

class ShortcutTweenTest : public TweenFixture {
protected:
    // With a linear ease the expected halfway value is the plain mean of start and end.
    void SetUp() override { tweens.SetDefaultEase(Ease::Linear); }

    // A child of a moved and scaled parent, so that world and local values differ.
    Transform& Child(std::string name) {
        // The first call creates the parent and later calls reuse it. A new child sits at the
        // parent's origin, so its world position is (10, 0, 0) while its local position is zero,
        // and local lengths are doubled in world space.
        if (!parent_) {
            parent_ = &scene.CreateObject("parent");
            parent_->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
            parent_->GetTransform().SetLocalScale(Vec3{2.0f});
        }
        return parent_->CreateChild(std::move(name)).GetTransform();
    }

private:
    SceneObject* parent_ = nullptr;
};

TEST_F(ShortcutTweenTest, EachShortcutDrivesItsOwnProperty) {
    // Values of every kind are widened to four components, so that one loop can compare them all.
    struct Case {
        const char* name;
        std::function<Vec4()> read;
        Vec4 halfway;
        Vec4 end;
    };
    // The returned reader refers to the Transform itself, not to the lambda's parameter, so it
    // stays usable as long as the object exists.
    auto position = [](Transform& t) { return [&t] { return Vec4(t.Position(), 0.0f); }; };
    auto localPosition = [](Transform& t) { return [&t] { return Vec4(t.LocalPosition(), 0.0f); }; };
    auto localScale = [](Transform& t) { return [&t] { return Vec4(t.LocalScale(), 0.0f); }; };
    std::vector<Case> cases;

    Transform& moved = Child("moved");
    tweens.Move(moved, {0.0f, 4.0f, 0.0f}, 1.0f);
    // Starts at the parent's world position, so halfway to x 0 is 5. Tweening the local position
    // by mistake would start from 0.
    cases.push_back({"Move", position(moved), {5.0f, 2.0f, 0.0f, 0.0f}, {0.0f, 4.0f, 0.0f, 0.0f}});

    Transform& localMoved = Child("localMoved");
    tweens.LocalMove(localMoved, {2.0f, 2.0f, 2.0f}, 1.0f);
    cases.push_back(
        {"LocalMove", localPosition(localMoved), {1.0f, 1.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f, 0.0f}});

    Transform& movedY = Child("movedY");
    tweens.MoveY(movedY, 6.0f, 1.0f);
    // The x of 10 has to survive, since only y may be written.
    cases.push_back({"MoveY", position(movedY), {10.0f, 3.0f, 0.0f, 0.0f}, {10.0f, 6.0f, 0.0f, 0.0f}});

    Transform& movedLocalZ = Child("movedLocalZ");
    tweens.LocalMoveZ(movedLocalZ, 4.0f, 1.0f);
    cases.push_back(
        {"LocalMoveZ", localPosition(movedLocalZ), {0.0f, 0.0f, 2.0f, 0.0f}, {0.0f, 0.0f, 4.0f, 0.0f}});

    Transform& scaled = Child("scaled");
    tweens.Scale(scaled, 3.0f, 1.0f);
    cases.push_back({"Scale", localScale(scaled), {2.0f, 2.0f, 2.0f, 0.0f}, {3.0f, 3.0f, 3.0f, 0.0f}});

    Transform& stretched = Child("stretched");
    tweens.Scale(stretched, Vec3{1.0f, 2.0f, 3.0f}, 1.0f);
    cases.push_back(
        {"ScaleVector", localScale(stretched), {1.0f, 1.5f, 2.0f, 0.0f}, {1.0f, 2.0f, 3.0f, 0.0f}});

    auto& group = object.AddComponent<CanvasGroup>();
    tweens.Fade(group, 0.0f, 1.0f);
    // Alpha is a single number, repeated in all four components.
    cases.push_back({"Fade", [&group] { return Vec4(group.Alpha()); }, Vec4(0.5f), Vec4(0.0f)});

    auto material = Material::Create("tinted");
    // Set to an opaque red first, so the fade below can be seen to change alpha alone, from 1
    // through 0.6 to 0.2. The colour tween works on "_Color" at the same time, and neither may
    // disturb the other.
    material->SetColor("_Tint", {1.0f, 0.0f, 0.0f, 1.0f});
    tweens.MaterialColor(material, {0.0f, 0.5f, 1.0f, 0.0f}, 1.0f);
    tweens.MaterialFade(material, 0.2f, 1.0f, "_Tint");
    auto color = [material](const char* property) {
        // Holds its own copy of the material handle, so the readers do not depend on the local
        // variable.
        return [material, property] {
            const Color c = material->GetColor(property);
            return Vec4(c.r, c.g, c.b, c.a);
        };
    };
    cases.push_back({"MaterialColor", color("_Color"), {0.5f, 0.75f, 1.0f, 0.5f}, {0.0f, 0.5f, 1.0f, 0.0f}});
    cases.push_back({"MaterialFade", color("_Tint"), {1.0f, 0.0f, 0.0f, 0.6f}, {1.0f, 0.0f, 0.0f, 0.2f}});

    StepTo(0.5);
    for (const Case& c : cases) {
        const Vec4 value = c.read();
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(value[i], c.halfway[i], 1e-4f) << c.name << " halfway, component " << i;
        }
    }
    StepTo(1.0);
    for (const Case& c : cases) {
        // No tolerance here: the last step must set the exact end value, free of rounding left
        // over from interpolation.
        EXPECT_EQ(c.read(), c.end) << c.name;
    }
    // Both material tweens have finished and must no longer be found under their target.
    EXPECT_FALSE(tweens.IsTweening(material.get()));
}

TEST_F(ShortcutTweenTest, SingleAxisMovesLeaveTheOtherAxesFree) {
    // Moves the object one unit along z in each frame, in competition with the tweens.
    struct Drifter : Behaviour {
        void Update() override {
            Vec3 p = GetTransform().Position();
            p.z += 1.0f;
            GetTransform().SetPosition(p);
        }
    };
    object.AddComponent<Drifter>();
    tweens.MoveX(transform, 3.0f, 0.5f);
    tweens.MoveY(transform, -2.0f, 1.0f);
    StepTo(1.0);
    // Sixty frames give a z of 60. An axis tween that wrote back a whole position remembered from
    // its start would undo the drift. The x tween ended at half time and its value stays.
    EXPECT_EQ(transform.Position(), Vec3(3.0f, -2.0f, 60.0f));
}

TEST_F(ShortcutTweenTest, RelativeEndsAreOffsetsFromTheStart) {
    transform.SetPosition({2.0f, 0.0f, 0.0f});
    transform.SetEulerAngles({0.0f, 90.0f, 0.0f});
    int counter = 40;
    // Ends are added to the start: (2, 0, 0) becomes (3, 1, 0), a yaw of 90 becomes 180, which
    // faces -Z, and the counter goes from 40 to 50.
    tweens.Move(transform, {1.0f, 1.0f, 0.0f}, 1.0f).SetRelative();
    tweens.Rotate(transform, {0.0f, 90.0f, 0.0f}, 1.0f).SetRelative();
    tweens.To<int>([&] { return counter; }, [&](int v) { counter = v; }, 10, 1.0f).SetRelative();
    StepTo(0.25);
    EXPECT_EQ(counter, 43);  // 42.5 rounds up
    StepTo(1.0);
    EXPECT_EQ(transform.Position(), Vec3(3.0f, 1.0f, 0.0f));
    ExpectNear(transform.Forward(), {0.0f, 0.0f, -1.0f});
    EXPECT_EQ(counter, 50);
}

TEST_F(ShortcutTweenTest, FadeWithAnOvershootingEaseKeepsAlphaWithinRange) {
    auto& group = object.AddComponent<CanvasGroup>();
    group.SetAlpha(0.0f);
    float highest = 0.0f;
    // OutBack climbs above its end value on the way, to about 1.088 at half time. The highest
    // alpha seen must still be exactly 1, so the excess is cut off at every update and not only at
    // the end.
    tweens.Fade(group, 1.0f, 0.5f).SetEase(Ease::OutBack).OnUpdate([&] {
        highest = std::max(highest, group.Alpha());
    });
    StepTo(0.5);
    EXPECT_EQ(highest, 1.0f);
    EXPECT_EQ(group.Alpha(), 1.0f);
}

TEST(CanvasGroupCloneTest, ACloneKeepsTheSettings) {
    Runtime runtime;
    SceneObject& object = runtime.Scenes().CreateScene("UI").CreateObject("window");
    auto& group = object.AddComponent<CanvasGroup>();
    // Three settings are changed so that a clone built with defaults would be noticed.
    // BlocksRaycasts is left alone and must still read true in the copy.
    group.SetAlpha(0.25f);
    group.SetInteractable(false);
    group.SetIgnoreParentGroups(true);
    const auto* copy = runtime.Clone(object).GetComponent<CanvasGroup>();
    // Ends the test here if the clone has no such component, before the pointer is used.
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Alpha(), 0.25f);
    EXPECT_FALSE(copy->Interactable());
    EXPECT_TRUE(copy->BlocksRaycasts());
    EXPECT_TRUE(copy->IgnoreParentGroups());
}

}  // namespace
}  // namespace engine::testing
