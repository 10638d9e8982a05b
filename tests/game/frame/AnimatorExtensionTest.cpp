/*
 * Checks two animator helpers on small controllers built in code: a trigger that is withdrawn if
 * no transition uses it within its frame, and a state behaviour that picks a random integer on
 * each entry. The trigger tests set it from inside a component's update, because its lifetime is
 * counted in frames, and then step the runtime one frame at a time to see whether it was kept,
 * used or dropped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/scene/Runtime.h"
#include "game/frame/AnimatorExtension.h"
#include "game/frame/RandomIntBehaviour.h"

namespace game {
namespace {

// Idle -> Jump needs the "Jump" trigger and the "Ready" bool, so a trigger set while not ready waits.
std::shared_ptr<const engine::AnimatorController> JumpController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{.name = "Jump", .type = engine::AnimatorParameterType::Trigger},
                              {.name = "Ready", .type = engine::AnimatorParameterType::Bool}};
    engine::AnimatorLayer layer{.name = "Base", .states = {{.name = "Idle"}, {.name = "Jump"}}};
    layer.transitions = {{.from = "Idle",
                          .to = "Jump",
                          .conditions = {{.mode = engine::AnimatorConditionMode::If, .parameter = "Jump"},
                                         {.mode = engine::AnimatorConditionMode::If, .parameter = "Ready"}}}};
    controller->layers = {layer};
    return controller;
}

// Runs the action from its update on the first frame, as game code would.
class Caller : public engine::Behaviour {
public:
    std::function<void(Caller&)> onFirstUpdate;

protected:
    void Update() override {
        if (onFirstUpdate) {
            // Exchange empties the member before the call, so the action runs once although Update
            // comes every frame, and the function taken out stays alive until its call ends.
            std::exchange(onFirstUpdate, nullptr)(*this);
        }
    }
};

class AnimatorExtensionTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
    // Each member from here on is initialised from ones declared above it, so their order must
    // stay.
    engine::Scene& scene = runtime.Scenes().CreateScene("Test");
    engine::SceneObject& body = scene.CreateObject("body");
    engine::Animator& animator = body.AddComponent<engine::Animator>(JumpController());
    Caller& caller = scene.CreateObject("caller").AddComponent<Caller>();
};

TEST_F(AnimatorExtensionTest, UnconsumedTriggerIsDroppedAfterOneFrame) {
    const std::function<void(Caller&)> byName = [this](Caller& self) {
        AnimatorExtension::SetTriggerOneFrame(animator, self, "Jump");
    };
    const std::function<void(Caller&)> byId = [this](Caller& self) {
        AnimatorExtension::SetTriggerOneFrame(animator, self, engine::Animator::StringToHash("Jump"));
    };
    // The second round reuses the animator, which is still in Idle because the trigger never
    // fired. Ready has to go back to false first, since the round before left it true.
    for (const auto& setTrigger : {byName, byId}) {
        animator.SetBool("Ready", false);
        caller.onFirstUpdate = setTrigger;
        runtime.Step();
        EXPECT_TRUE(animator.GetBool("Jump")) << "set at once and kept through this frame's evaluation";
        runtime.Step();
        EXPECT_FALSE(animator.GetBool("Jump"));

        // Now only the trigger is lacking for the move to Jump, so staying in Idle proves that it
        // is really gone and not just waiting.
        animator.SetBool("Ready", true);
        runtime.Step();
        EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"))
            << "the dropped trigger never fires";
    }
}

TEST_F(AnimatorExtensionTest, TriggerConsumedInItsFrameFires) {
    animator.SetBool("Ready", true);
    caller.onFirstUpdate = [this](Caller& self) {
        AnimatorExtension::SetTriggerOneFrame(animator, self, "Jump");
    };
    runtime.Step();
    // Goes past the frame in which an unused trigger is dropped; the jump already made must
    // remain.
    runtime.Step();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Jump"));
}

TEST_F(AnimatorExtensionTest, AnimatorDestroyedMeanwhileIsLeftAlone) {
    engine::LogCapture log;
    caller.onFirstUpdate = [this](Caller& self) {
        AnimatorExtension::SetTriggerOneFrame(animator, self, "Jump");
        // Destroyed in the same update that set the trigger, so the animator is gone by the time
        // the trigger would be withdrawn. The three steps leave room for that, and any line above
        // Info fails the test.
        runtime.Destroy(body);
    };
    runtime.Step();
    runtime.Step();
    runtime.Step();
    for (const engine::LogCapture::Line& line : log.Lines()) {
        EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
    }
}

TEST(RandomIntBehaviourTest, EachEntryPicksAVariantFromTheWholeRange) {
    auto controller = std::make_shared<engine::AnimatorController>();
    // The default of -1 lies outside the variants 0 to 2, so if the first entry failed to pick
    // one, -1 would turn up in the set.
    controller->parameters = {
        {.name = "Again", .type = engine::AnimatorParameterType::Trigger},
        {.name = "Variant", .type = engine::AnimatorParameterType::Int, .defaultInt = -1}};
    engine::AnimatorState idle{.name = "Idle"};
    idle.behaviours = {[] { return std::make_unique<RandomIntBehaviour>(3, "Variant"); }};
    engine::AnimatorLayer layer{.name = "Base", .states = {idle}};
    // Idle is the only state, so the transition must be allowed to lead back to itself for each
    // "Again" to count as a new entry.
    layer.transitions = {{.to = "Idle",
                          .conditions = {{.mode = engine::AnimatorConditionMode::If, .parameter = "Again"}},
                          .canTransitionToSelf = true}};
    controller->layers = {layer};

    engine::Runtime runtime;
    auto& animator =
        runtime.Scenes().CreateScene("Test").CreateObject("o").AddComponent<engine::Animator>(controller);
    std::set<int> seen;
    // With three equally likely variants, the chance that 60 entries miss one of them is about 3 *
    // (2/3)^60, less than one in ten billion, so the test needs no fixed seed.
    for (int entry = 0; entry < 60; ++entry) {
        runtime.Step();
        seen.insert(animator.GetInteger("Variant"));
        animator.SetTrigger("Again");
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

}  // namespace
}  // namespace game
