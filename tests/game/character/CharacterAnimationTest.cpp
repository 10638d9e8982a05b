// The character's animation through a real runtime: the running mode picks the whole-body state and
// the carried bar the arms; the throw at the fight gate leaves the arms carrying until the fight
// takes them; a wall collision plays the dive once; the events of the finale set their states; and
// the figure's parts move with the states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Animator.h"
#include "game/character/CharacterAnimation.h"
#include "game/character/HumanoidAnimatorController.h"
#include "game/course/Barbell.h"
#include "game/frame/GameEventType.h"
#include "tests/game/character/CharacterFixture.h"

namespace game {
namespace {

using engine::Vec3;
using testing::CharacterFixture;
using H = HumanoidAnimation;
using CharAnimation = CharacterAnimation::CharAnimation;

// Every bool and trigger of the controller, in this order.
const std::vector<std::string_view> Parameters{
    H::Running,      H::Falling,  H::BalanceRunning, H::RailGliding, H::Dashing, H::Walking, H::Squat,
    H::BonusDashing, H::Carrying, H::CatchBarbell,   H::DiveToWall,  H::Victory, H::Throw,   H::Uppercut};

// StartOn fills both pointers, so it has to run first in each test. The tests then look at two
// things: Set() tells which parameters the character has asked for, and Plays() tells which state
// the animator has made of them. The two can differ for a few frames, because a state follows its
// parameter only when the animator steps.
class CharacterAnimationTest : public CharacterFixture {
protected:
    // The failed asserts here leave this helper only, not the test that called it. The step
    // between the two lookups gives the component a frame before its animator is asked for.
    void StartOn(const nlohmann::json& course) {
        Start(course);
        Spawn();
        animation = core->GetComponent<CharacterAnimation>();
        ASSERT_NE(animation, nullptr);
        runtime->Step();
        animator = animation->Animator();
        ASSERT_NE(animator, nullptr);
    }

    // The names of the parameters that are set.
    std::vector<std::string_view> Set() const {
        // The result has the order of Parameters, whatever the order in which they were set.
        // Expected lists must follow it: {Running, Carrying} matches, {Carrying, Running} would
        // not.
        std::vector<std::string_view> set;
        for (std::string_view name : Parameters) {
            if (animator->GetBool(name)) {
                set.push_back(name);
            }
        }
        return set;
    }
    // During a transition both the state being left and the one being entered count as playing. A
    // true answer therefore doesn't mean that the blend is over, while a false one means the layer
    // is neither in the state nor on its way to it.
    bool Plays(int layer, std::string_view state) const {
        return animator->GetCurrentAnimatorStateInfo(layer).IsName(state) ||
               animator->GetNextAnimatorStateInfo(layer).IsName(state);
    }
    // A name can occur under more than one model, so only a node active in the hierarchy counts.
    // Should several qualify, the last one in breadth-first order is taken.
    engine::Transform& Part(std::string_view name) const {
        engine::Transform* found = nullptr;
        for (engine::Transform* node : Descendants(core->GetTransform())) {
            if (node->GetSceneObject().Name() == name && node->GetSceneObject().ActiveInHierarchy()) {
                found = node;
            }
        }
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Breadth first, with the result vector serving as its own queue. The loop goes by index
    // because push_back may reallocate the vector, which would invalidate iterators. The root
    // itself comes first.
    static std::vector<engine::Transform*> Descendants(engine::Transform& root) {
        std::vector<engine::Transform*> all{&root};
        for (size_t i = 0; i < all.size(); ++i) {
            for (engine::Transform* child : all[i]->Children()) {
                all.push_back(child);
            }
        }
        return all;
    }

    // Neither pointer is owned, and both stay null until StartOn has run.
    CharacterAnimation* animation = nullptr;
    engine::Animator* animator = nullptr;
};

using Names = std::vector<std::string_view>;

TEST_F(CharacterAnimationTest, RunningWithTheBarRunsAndCarriesAndTheLegsStride) {
    StartOn(nlohmann::json::array({Ground(-5.0f, 60.0f)}));
    // Standing has no parameter of its own: the idle state shows as the absence of every
    // whole-body bool, which leaves just the one for the arms.
    EXPECT_EQ(Set(), Names{H::Carrying}) << "waiting for the run with the bar held up";
    EXPECT_TRUE(Plays(H::WholeBodyLayer, H::Idle));

    BeginRun();
    RunFor(0.3);
    EXPECT_EQ(Set(), (Names{H::Running, H::Carrying}));
    EXPECT_TRUE(Plays(H::WholeBodyLayer, H::Running));
    EXPECT_TRUE(Plays(H::ArmsLayer, H::Carrying));

    const engine::Transform& leftLeg = Part("LeftLeg");
    const engine::Transform& hand = Part("RightHand");
    // The extremes begin on the wrong side of each possible value, so the first frame replaces
    // them: a first height of 2.0 makes both handLow and handHigh 2.0.
    float widest = 0.0f;
    float handLow = 10.0f;
    float handHigh = -10.0f;
    // Forty frames are sampled because a single one could catch the leg as it passes through the
    // vertical. The angle has no sign, so a swing forward and a swing back both count.
    for (int frame = 0; frame < 40; ++frame) {
        runtime->Step();
        widest = std::max(widest, glm::degrees(glm::angle(leftLeg.LocalRotation())));
        // Measured from the character's own height, so that only the pose counts and not where the
        // body stands.
        const float handHeight = hand.Position().y - Position().y;
        handLow = std::min(handLow, handHeight);
        handHigh = std::max(handHigh, handHeight);
    }
    EXPECT_GT(widest, 20.0f) << "the legs swing";
    EXPECT_GT(handLow, 1.8f) << "the hands keep the bar over the head";
    EXPECT_LT(handHigh - handLow, 0.15f);
}

TEST_F(CharacterAnimationTest, TheThrowLeavesTheArmsCarryingUntilTheFightTakesThem) {
    StartOn(nlohmann::json::array(
        {Ground(-5.0f, 120.0f),
         {{"template", "FightPhaseArea"}, {"position", {0.0f, 0.0f, 30.0f}}, {"fields", {{"length", 30.0f}}}},
         {{"template", "BlowableEnemy"}, {"position", {0.0f, 0.0f, 40.0f}}},
         {{"template", "EnemyCorpseLanding"}, {"position", {12.0f, 0.0f, 50.0f}}}}));
    BeginRun();
    ASSERT_TRUE(RunUntil([&] { return log.Count(GameEventType::EnterBarbellThrowPoint) > 0; }));
    // The event marks the point of the throw; this step lets the animator act on the trigger it
    // raised.
    runtime->Step();
    // The throw has a layer of its own, so the whole-body layer can keep running beneath it.
    EXPECT_TRUE(Plays(H::UpperBodyLayer, H::Throw));
    // The bar leaves the hand some time after the throw point, so its release is waited for
    // separately.
    ASSERT_TRUE(RunUntil([&] { return !core->HasBarbell(); }, 2.0));
    runtime->Step();
    EXPECT_EQ(Set(), (Names{H::Running, H::Carrying})) << "the arms keep carrying once the bar is gone";

    ASSERT_TRUE(RunUntil([&] { return log.Count(GameEventType::FightEnemiesPhaseStarted) > 0; }));
    runtime->Step();
    // The exact match also proves that Running and Carrying were cleared by the start of the
    // fight, and that no Throw trigger is left over.
    EXPECT_EQ(Set(), Names{H::Dashing});
    RunFor(0.3);
    EXPECT_TRUE(Plays(H::WholeBodyLayer, H::Dashing));
    EXPECT_TRUE(Plays(H::ArmsLayer, H::None));

    ASSERT_TRUE(RunUntil([&] { return log.Count(GameEventType::BlowEnemy) > 0; }));
    // Checked without a further step, so a punch that began one frame late would fail here.
    EXPECT_TRUE(Plays(H::UpperBodyLayer, H::Uppercut)) << "the blow punches in its own frame";
    runtime->Step();
    // A trigger is used up by the transition it starts, whereas a bool would still be set.
    EXPECT_FALSE(animator->GetBool(H::Uppercut));
}

TEST_F(CharacterAnimationTest, AWallCollisionDivesOnceAndTheRunTakesOverWhenTheDiveIsDone) {
    // The pickup's 4 plates are more than the 2 the wall requires, so the character survives the
    // collision and the dive can be followed to its end.
    StartOn(nlohmann::json::array({Ground(-5.0f, 60.0f),
                                   Pickup(4.0f, 4),
                                   {{"template", "DestructibleWall"},
                                    {"position", {0.0f, 0.0f, 14.0f}},
                                    {"fields", {{"requiredPlateCount", 2}}}}}));
    BeginRun();
    ASSERT_TRUE(RunUntil([&] { return log.Count(GameEventType::CollidedDestructibleWall) > 0; }));
    ASSERT_FALSE(core->IsDead());
    EXPECT_TRUE(Plays(H::WholeBodyLayer, H::DiveToWall));
    EXPECT_FALSE(animator->GetBool(H::DiveToWall)) << "the dive took its trigger";
    runtime->Step();
    EXPECT_FALSE(animator->GetBool(H::DiveToWall));
    // The dive clears the whole-body bools, so finding Running set one frame later shows that the
    // run requests it anew.
    EXPECT_TRUE(animator->GetBool(H::Running)) << "the run asks for its state again";

    int diveFrames = 0;
    // The condition does the counting as well. The frames in which the dive blends into the next
    // state are included, since Plays() also looks at the state being left.
    RunUntil([&] {
        diveFrames += Plays(H::WholeBodyLayer, H::DiveToWall) ? 1 : 0;
        return !Plays(H::WholeBodyLayer, H::DiveToWall);
    });
    EXPECT_GT(diveFrames, 20) << "the dive plays out";
    EXPECT_TRUE(Plays(H::WholeBodyLayer, H::Running));
    // Leaves time for a second dive to show itself, in case a trigger had been left set.
    RunFor(0.5);
    EXPECT_FALSE(Plays(H::WholeBodyLayer, H::DiveToWall)) << "dived once";
}

TEST_F(CharacterAnimationTest, EachWholeBodyValueSetsItsOwnBoolOnlyAndTheOneShotsClearThemAll) {
    StartOn(nlohmann::json::array({Ground(-5.0f, 20.0f)}));
    // Spawning leaves the arms carrying. Without this, Carrying would turn up in each result
    // below.
    animation->SetAnimation(CharacterAnimation::CharArmsAnimation::None);
    const std::vector<std::pair<CharAnimation, Names>> cases{
        {CharAnimation::Running, {H::Running}},
        {CharAnimation::Falling, {H::Falling}},
        {CharAnimation::BalanceRunning, {H::BalanceRunning}},
        {CharAnimation::RailGliding, {H::RailGliding}},
        {CharAnimation::Dashing, {H::Dashing}},
        {CharAnimation::Walking, {H::Walking}},
        {CharAnimation::Squat, {H::Squat}},
        {CharAnimation::BonusDashing, {H::BonusDashing}},
        {CharAnimation::Idle, {}},
        {CharAnimation::DiveToWall, {H::DiveToWall}},
        {CharAnimation::Victory, {H::Victory}},
    };
    // No frame is stepped inside the loop, so the animator uses up no trigger and Set() can still
    // see the one a case raised.
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(value));
        // Walking is set first so that each other case has a bool to clear: Idle passes only if
        // Walking is gone afterwards.
        animation->SetAnimation(CharAnimation::Walking);
        // The trigger from the DiveToWall case has to be taken down by hand before the Victory
        // case, which expects its own alone.
        animator->ResetTrigger(H::DiveToWall);
        animator->ResetTrigger(H::Victory);
        animation->SetAnimation(value);
        EXPECT_EQ(Set(), expected);
    }
}

// The set is the complete list expected after the event, in the order of Parameters.
struct EventCase {
    GameEventType event;
    Names set;
};

TEST_F(CharacterAnimationTest, TheFinaleEventsSetTheirStates) {
    StartOn(nlohmann::json::array({Ground(-5.0f, 20.0f)}));
    const std::vector<EventCase> cases{
        {GameEventType::FightEnemiesGameStarted, {H::BonusDashing}},
        {GameEventType::FightEnemiesGameReachMaxReward, {H::Running, H::CatchBarbell}},
        {GameEventType::FightEnemiesPhaseEnded, {H::CatchBarbell}},
        {GameEventType::FightEnemiesGamePassedFinishLine, {H::Walking}},
        {GameEventType::FightEnemiesGameReachCenterOfStand, {H::Squat}},
        {GameEventType::PlayerLandedBonusPanel, {H::Victory}},
        {GameEventType::FightEnemiesGameNormalEnded, {H::Victory}},
        {GameEventType::EnterBarbellThrowPoint, {H::Throw}},
        {GameEventType::BlowEnemy, {H::Uppercut}},
        {GameEventType::BlowBonusEnemy, {H::Uppercut}},
    };
    for (const EventCase& event : cases) {
        SCOPED_TRACE(static_cast<int>(event.event));
        // Every parameter on, so that the event shows what it clears too.
        animation->SetAnimation(CharacterAnimation::CharUpperBodyAnimation::None);
        animation->SetAnimation(CharAnimation::Idle);
        // Without the reset a case could pass on its predecessor's trigger. Two events in a row
        // expect Victory, for example, and the last two both expect Uppercut.
        for (std::string_view trigger : {H::DiveToWall, H::Victory, H::Throw, H::Uppercut}) {
            animator->ResetTrigger(trigger);
        }
        animation->SetAnimation(CharacterAnimation::CharArmsAnimation::None);
        // The listeners run within this call, so the result can be read with no step in between.
        InGameEvents::Trigger(event.event);
        EXPECT_EQ(Set(), event.set);
    }
}

TEST_F(CharacterAnimationTest, TheCaughtBarbellGoesFromTheCatchingHandsIntoTheCarryingArms) {
    StartOn(nlohmann::json::array({Ground(-5.0f, 20.0f)}));
    // The order matters: the first event sets BonusDashing, the second adds CatchBarbell without
    // touching the whole body, and the third starts the handover to the arms.
    InGameEvents::Trigger(GameEventType::FightEnemiesGameStarted);
    InGameEvents::Trigger(GameEventType::FightEnemiesPhaseEnded);
    InGameEvents::Trigger(GameEventType::BarbellPickedUp);
    // The handover is delayed. At 0.3 s after the pickup the hands are still catching, at 0.5 s
    // the arms carry, and the whole-body bool stays the same throughout.
    RunFor(0.3);
    EXPECT_EQ(Set(), (Names{H::BonusDashing, H::CatchBarbell}));
    RunFor(0.2);
    EXPECT_EQ(Set(), (Names{H::BonusDashing, H::Carrying}));
}

}  // namespace
}  // namespace game
