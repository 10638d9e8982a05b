/*
 * Drives Animator state machines through a real Runtime, one Step per frame, and checks which
 * state plays, what happens to the parameters and in which order state behaviours are called. A
 * typical test builds a controller in place, attaches it with Play, sets parameters, advances with
 * Frames and then compares Playing or the journal. Parameter changes take effect on states at the
 * next evaluated frame, so the order of setters and Frames matters. Timing checks count in steps
 * of 1/60 s. Two parameterized suites cover the condition modes and the faults that make a
 * controller unacceptable.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using Mode = AnimatorConditionMode;
using Type = AnimatorParameterType;
using Journal = std::vector<std::string>;

// Writes "<label>.enter" / "<label>.exit" for every call it receives.
class JournalBehaviour : public StateMachineBehaviour {
public:
    // Behaviours of different states share one journal by reference, so the order of calls between
    // states can be compared.
    JournalBehaviour(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    // The label has to equal the state's name, as IsName is checked against it. A state must be
    // entered at time zero, also when it restarts itself.
    void OnStateEnter(Animator&, const AnimatorStateInfo& state, int layerIndex) override {
        EXPECT_TRUE(state.IsName(label_));
        EXPECT_EQ(state.normalizedTime, 0.0f);
        journal_.push_back(fmt::format("{}.enter@{}", label_, layerIndex));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& state, int layerIndex) override {
        EXPECT_TRUE(state.IsName(label_));
        journal_.push_back(fmt::format("{}.exit@{}", label_, layerIndex));
    }

private:
    Journal& journal_;
    std::string label_;
};

class AnimatorTest : public ::testing::Test {
protected:
    // Must be declared before scene, whose initializer calls into it.
    Runtime runtime;
    Scene& scene = runtime.Scenes().CreateScene("Test");
    Journal journal;

    // Returns a factory, not a behaviour: each call makes a new instance. The label is captured by
    // value because the factory runs after this method has returned.
    StateBehaviourFactory Journaling(std::string label) {
        return [this, label] { return std::make_unique<JournalBehaviour>(journal, label); };
    }
    // The name doubles as the journal label, which the IsName checks in JournalBehaviour rely on.
    // Without a length argument the optional stays empty and the state has no clip length.
    AnimatorState JournaledState(std::string name, std::optional<float> length = {}) {
        return {.name = name, .length = length, .behaviours = {Journaling(name)}};
    }
    // The controller is moved into a shared, const object, so a test can't alter it after this
    // call. The object is named Hero, a name that the expected log messages contain.
    Animator& Play(AnimatorController controller) {
        return scene.CreateObject("Hero").AddComponent<Animator>(
            std::make_shared<const AnimatorController>(std::move(controller)));
    }
    // Steps are 1/60 s long: 15 frames make 0.25 s and 30 make 0.5 s.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime.Step();
        }
    }
    // The state info is matched against the names in the layer one by one, and the first match is
    // returned. The animator must have a controller and the layer must exist, since both are used
    // unchecked here. During a blend this still gives the state being left.
    static std::string Playing(const Animator& animator, int layer = 0) {
        const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(layer);
        for (const AnimatorState& state : animator.Controller()->layers[layer].states) {
            if (info.IsName(state.name)) {
                return state.name;
            }
        }
        return "(none)";
    }
};

TEST_F(AnimatorTest, BoolDrivesTransitionsBothWaysOnePerFrame) {
    Animator& animator =
        Play({.parameters = {{.name = "Running"}},
              .layers = {{.name = "Base",
                          .states = {JournaledState("Idle"), JournaledState("Run")},
                          .transitions = {
                              {.from = "Idle", .to = "Run", .conditions = {{Mode::If, "Running"}}},
                              {.from = "Run", .to = "Idle", .conditions = {{Mode::IfNot, "Running"}}}}}}});
    EXPECT_EQ(Playing(animator), "Idle");
    // The default state is reported as current right after Play, but its enter call waits for the
    // first frame.
    EXPECT_TRUE(journal.empty()) << "the default state is entered by the first evaluation";

    // Two frames yield a single Idle.enter in the journal below: staying in a state doesn't enter
    // it again.
    Frames(2);
    EXPECT_EQ(Playing(animator), "Idle");
    animator.SetBool("Running", true);
    Frames(1);
    EXPECT_EQ(Playing(animator), "Run");
    // Neither transition sets a duration, so the switch is complete within the frame that starts
    // it.
    EXPECT_FALSE(animator.IsInTransition(0));
    animator.SetBool("Running", false);
    Frames(1);
    EXPECT_EQ(Playing(animator), "Idle");
    EXPECT_THAT(journal,
                ElementsAre("Idle.enter@0", "Idle.exit@0", "Run.enter@0", "Run.exit@0", "Idle.enter@0"));
}

// One row of the condition table: the condition under test, the change made to the parameters
// before the frame, and whether the transition must then be taken.
struct ConditionCase {
    const char* name;
    AnimatorCondition condition;
    std::function<void(Animator&)> set;
    bool fires;
};

class AnimatorConditionTest : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase> {};

// The sole transition carries the condition under test, so ending in B means that it held.
// Parameters start at Flag false, Count 1, Speed 1.0 and Go unset; rows that change nothing are
// judged on these defaults.
TEST_P(AnimatorConditionTest, FiresOnlyWhenTheConditionHolds) {
    const ConditionCase& c = GetParam();
    Animator& animator =
        Play({.parameters = {{.name = "Flag"},
                             {.name = "Count", .type = Type::Int, .defaultInt = 1},
                             {.name = "Speed", .type = Type::Float, .defaultFloat = 1.0f},
                             {.name = "Go", .type = Type::Trigger}},
              .layers = {{.name = "Base",
                          .states = {{.name = "A"}, {.name = "B"}},
                          .transitions = {{.from = "A", .to = "B", .conditions = {c.condition}}}}}});
    c.set(animator);
    Frames(1);
    EXPECT_EQ(Playing(animator), c.fires ? "B" : "A");
}

// Leaves the parameters at their defaults, so Count stays 1: Equals 2 fails while NotEqual 2
// holds.
const auto Nothing = [](Animator&) {};

// Greater and Less are strict: with a threshold of 2, a Count of 3 fires and 2 does not; with 0.5,
// a Speed of 0.25 fires and 0.5 does not. The closing lambda turns the row's name into the test
// name, so names must be unique and free of spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Modes, AnimatorConditionTest,
    ::testing::Values(
        ConditionCase{"IfBoolSet", {Mode::If, "Flag"}, [](Animator& a) { a.SetBool("Flag", true); }, true},
        ConditionCase{"IfBoolUnset", {Mode::If, "Flag"}, Nothing, false},
        ConditionCase{"IfNotBoolUnset", {Mode::IfNot, "Flag"}, Nothing, true},
        ConditionCase{"IfTriggerSet", {Mode::If, "Go"}, [](Animator& a) { a.SetTrigger("Go"); }, true},
        ConditionCase{"IfTriggerReset",
                      {Mode::If, "Go"},
                      [](Animator& a) {
                          // Set and reset before any frame runs, so the evaluation finds the
                          // trigger unset.
                          a.SetTrigger("Go");
                          a.ResetTrigger("Go");
                      },
                      false},
        ConditionCase{"GreaterIntAbove",
                      {Mode::Greater, "Count", 2},
                      [](Animator& a) { a.SetInteger("Count", 3); },
                      true},
        ConditionCase{"GreaterIntEqual",
                      {Mode::Greater, "Count", 2},
                      [](Animator& a) { a.SetInteger("Count", 2); },
                      false},
        ConditionCase{"LessFloatBelow",
                      {Mode::Less, "Speed", 0.5f},
                      [](Animator& a) { a.SetFloat("Speed", 0.25f); },
                      true},
        ConditionCase{"LessFloatEqual",
                      {Mode::Less, "Speed", 0.5f},
                      [](Animator& a) { a.SetFloat("Speed", 0.5f); },
                      false},
        ConditionCase{
            "EqualsIntSame", {Mode::Equals, "Count", 2}, [](Animator& a) { a.SetInteger("Count", 2); }, true},
        ConditionCase{"EqualsIntOther", {Mode::Equals, "Count", 2}, Nothing, false},
        ConditionCase{"NotEqualIntOther", {Mode::NotEqual, "Count", 2}, Nothing, true},
        ConditionCase{"NotEqualIntSame", {Mode::NotEqual, "Count", 1}, Nothing, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Both transitions wait for the same trigger, one in each direction. If taking the first left it
// set, the animator would swing back to A on a later frame.
TEST_F(AnimatorTest, TriggerIsConsumedByOneTransitionOnly) {
    Animator& animator =
        Play({.parameters = {{.name = "Jump", .type = Type::Trigger}},
              .layers = {{.name = "Base",
                          .states = {{.name = "A"}, {.name = "B"}},
                          .transitions = {{.from = "A", .to = "B", .conditions = {{Mode::If, "Jump"}}},
                                          {.from = "B", .to = "A", .conditions = {{Mode::If, "Jump"}}}}}}});
    animator.SetTrigger("Jump");
    Frames(1);
    EXPECT_EQ(Playing(animator), "B");
    // GetBool reads triggers as well, which shows here that the transition cleared it.
    EXPECT_FALSE(animator.GetBool("Jump"));
    Frames(3);
    EXPECT_EQ(Playing(animator), "B") << "a consumed trigger must not fire again";
    animator.SetTrigger("Jump");
    Frames(1);
    EXPECT_EQ(Playing(animator), "A");
}

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionCanUseIt) {
    // The transition may only leave once the 0.25 s clip has played through (15 frames).
    Animator& animator = Play(
        {.parameters = {{.name = "Jump", .type = Type::Trigger}},
         .layers = {{.name = "Base",
                     .states = {{.name = "A", .length = 0.25f}, {.name = "B"}},
                     .transitions = {
                         {.from = "A", .to = "B", .conditions = {{Mode::If, "Jump"}}, .exitTime = 1.0f}}}}});
    // Set long before the exit time is reached: after 10 frames the clip is at 10/15, about 0.67,
    // and after 20 it has passed 1.0.
    animator.SetTrigger("Jump");
    Frames(10);
    EXPECT_EQ(Playing(animator), "A");
    // A transition whose condition holds but whose exit time hasn't come must not use up the
    // trigger.
    EXPECT_TRUE(animator.GetBool("Jump"));
    Frames(10);
    EXPECT_EQ(Playing(animator), "B");
    EXPECT_FALSE(animator.GetBool("Jump"));
}

// The last transition has no source state, so it applies from any state. Once Dead is set in Run,
// the transition to Idle holds too and is listed earlier, yet the one without a source must win.
TEST_F(AnimatorTest, AnyStateTransitionWinsAndDoesNotRestartItsState) {
    Animator& animator = Play(
        {.parameters = {{.name = "Running"}, {.name = "Dead"}},
         .layers = {{.name = "Base",
                     .states = {JournaledState("Idle"), JournaledState("Run"), JournaledState("Dead")},
                     .transitions = {{.from = "Idle", .to = "Run", .conditions = {{Mode::If, "Running"}}},
                                     {.from = "Run", .to = "Idle", .conditions = {{Mode::If, "Dead"}}},
                                     {.to = "Dead", .conditions = {{Mode::If, "Dead"}}}}}}});
    animator.SetBool("Running", true);
    Frames(1);
    ASSERT_EQ(Playing(animator), "Run");

    // Drops the entries for Idle and Run so far, leaving just the calls caused by Dead.
    journal.clear();
    animator.SetBool("Dead", true);
    // Dead stays true over five frames, so the transition's condition keeps holding while its
    // target already plays. Since canTransitionToSelf is not set, the journal must show a single
    // Dead.enter.
    Frames(5);
    EXPECT_EQ(Playing(animator), "Dead");
    EXPECT_THAT(journal, ElementsAre("Run.exit@0", "Dead.enter@0"));
}

TEST_F(AnimatorTest, AnyStateTransitionToSelfRestartsWhenAllowed) {
    Animator& animator = Play({.parameters = {{.name = "Hit", .type = Type::Trigger}},
                               .layers = {{.name = "Base",
                                           .states = {JournaledState("Flinch")},
                                           .transitions = {{.to = "Flinch",
                                                            .conditions = {{Mode::If, "Hit"}},
                                                            .canTransitionToSelf = true}}}}});
    // About half a second passes, so the time is clearly above zero before the trigger sends it
    // back.
    Frames(30);
    EXPECT_GT(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f);
    animator.SetTrigger("Hit");
    Frames(1);
    // The restarted state is at exactly zero after this frame: the frame that takes the transition
    // adds no time to the new state.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_THAT(journal, ElementsAre("Flinch.enter@0", "Flinch.exit@0", "Flinch.enter@0"));
}

// Both layers hold the same 0.5 s clip, at speeds 1 and 2. They reach the exit time after 30 and
// 15 frames, which shows that each layer keeps its own time.
TEST_F(AnimatorTest, ExitTimeFollowsLengthAndSpeedPerLayer) {
    const auto attackLayer = [](std::string name, float speed) {
        return AnimatorLayer{.name = std::move(name),
                             .states = {{.name = "Attack", .speed = speed, .length = 0.5f}, {.name = "Rest"}},
                             .transitions = {{.from = "Attack", .to = "Rest", .exitTime = 1.0f}}};
    };
    Animator& animator = Play({.layers = {attackLayer("Base", 1.0f), attackLayer("Fast", 2.0f)}});

    // At 14 of 15 frames the fast layer must still wait; two more take it past the end.
    Frames(14);
    EXPECT_EQ(Playing(animator, 1), "Attack");
    Frames(2);
    EXPECT_EQ(Playing(animator, 1), "Rest");
    EXPECT_EQ(Playing(animator, 0), "Attack");
    // 16 of the 30 frames have played, about 0.533 of the clip.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 16.0f / 30.0f, 1e-4f);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 0.5f);
    // This brings the total to 29 frames, one short of the end, and the next two make 31. Frame 30
    // itself isn't checked, where rounding in the summed steps could tip the result.
    Frames(13);
    EXPECT_EQ(Playing(animator, 0), "Attack");
    Frames(2);
    EXPECT_EQ(Playing(animator, 0), "Rest");
}

TEST_F(AnimatorTest, BlendReportsNextStateAndWeight) {
    Animator& animator = Play({.parameters = {{.name = "Running"}},
                               .layers = {{.name = "Base",
                                           .states = {JournaledState("Idle"), JournaledState("Run", 0.5f)},
                                           .transitions = {{.from = "Idle",
                                                            .to = "Run",
                                                            .conditions = {{Mode::If, "Running"}},
                                                            .duration = 0.25f}}}}});
    // Outside a blend the next state has weight 0 and an info whose name hash is 0.
    EXPECT_EQ(animator.NextStateWeight(0), 0.0f);
    EXPECT_EQ(animator.GetNextAnimatorStateInfo(0).nameHash, 0);

    animator.SetBool("Running", true);
    Frames(1);
    EXPECT_TRUE(animator.IsInTransition(0));
    // While the blend runs, the state being left remains the current one. The new state gets its
    // enter call when the blend starts, but the old one gets its exit call when the blend ends, so
    // enter comes before exit here, unlike in an instant transition.
    EXPECT_EQ(Playing(animator), "Idle");
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Run"));
    EXPECT_THAT(journal, ElementsAre("Idle.enter@0", "Run.enter@0"));

    Frames(9);  // 0.15 s into the 0.25 s blend
    // 0.15 / 0.25 gives a weight of 0.6. Run has a 0.5 s clip and plays from the start of the
    // blend, so its own time is 0.15 / 0.5 = 0.3.
    EXPECT_NEAR(animator.NextStateWeight(0), 0.6f, 1e-4f);
    EXPECT_NEAR(animator.GetNextAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-4f);
    animator.SetBool("Running", false);  // blends are not interrupted

    // 17 frames since the blend began are about 0.283 s, beyond its 0.25 s, so Run has become the
    // current state although Running is false again.
    Frames(8);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_EQ(animator.NextStateWeight(0), 0.0f);
    EXPECT_EQ(Playing(animator), "Run");
    EXPECT_THAT(journal, ElementsAre("Idle.enter@0", "Run.enter@0", "Idle.exit@0"));
}

// Picks a variant on enter, the way the game's random-variant behaviour does.
class VariantBehaviour : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
        ++enters;
        // Matches the Equals 2 condition in the test below, so entering the state is what opens
        // the way out of it.
        animator.SetInteger("Variant", 2);
    }
    int enters = 0;
};

// Two animators share one controller, but the factory must run once for each, so that state kept
// in a behaviour, such as the enter count, doesn't mix.
TEST_F(AnimatorTest, EachAnimatorGetsItsOwnStateBehaviours) {
    std::vector<VariantBehaviour*> made;
    auto controller = std::make_shared<const AnimatorController>(AnimatorController{
        .parameters = {{.name = "Variant", .type = Type::Int}},
        .layers = {
            {.name = "Base",
             .states = {{.name = "Pick", .behaviours = {[&made] {
                                             auto behaviour = std::make_unique<VariantBehaviour>();
                                             // The raw pointer is taken before ownership is given
                                             // away with the return. It stays usable only as long
                                             // as the animator keeps the behaviour.
                                             made.push_back(behaviour.get());
                                             return behaviour;
                                         }}},
                        {.name = "Two"}},
             .transitions = {{.from = "Pick", .to = "Two", .conditions = {{Mode::Equals, "Variant", 2}}}}}}});
    Animator& first = scene.CreateObject("a").AddComponent<Animator>(controller);
    Animator& second = scene.CreateObject("b").AddComponent<Animator>(controller);
    // The instances exist as soon as the components are added, before any frame. This must be an
    // ASSERT, because made is indexed below.
    ASSERT_EQ(made.size(), 2u);

    // One frame enters Pick, lets the behaviour set Variant, and then takes the transition that
    // depends on it: a parameter set on enter counts in the same evaluation.
    Frames(1);
    EXPECT_EQ(made[0]->enters, 1);
    EXPECT_EQ(made[1]->enters, 1);
    EXPECT_EQ(first.GetInteger("Variant"), 2);
    EXPECT_EQ(Playing(first), "Two");
    EXPECT_EQ(Playing(second), "Two");
}

TEST_F(AnimatorTest, HashedIdsAddressTheSameParametersAndStates) {
    // Checked at compile time, so a change to the hash stops the build. Values above the int range
    // become negative through the cast, so an id may be negative.
    static_assert(Animator::StringToHash("") == static_cast<int>(2166136261u));
    static_assert(Animator::StringToHash("a") == static_cast<int>(0xe40c292cu));

    Animator& animator = Play({.parameters = {{.name = "Running"},
                                              {.name = "Variant", .type = Type::Int},
                                              {.name = "Speed", .type = Type::Float},
                                              {.name = "Jump", .type = Type::Trigger}},
                               .layers = {{.name = "Base Layer", .states = {{.name = "Idle"}}}}});
    // Values are written by id and read back by name, so a mismatch between the two ways of access
    // would show. The trigger is also read and reset by id.
    animator.SetBool(Animator::StringToHash("Running"), true);
    animator.SetInteger(Animator::StringToHash("Variant"), 3);
    animator.SetFloat(Animator::StringToHash("Speed"), 1.5f);
    animator.SetTrigger(Animator::StringToHash("Jump"));
    EXPECT_TRUE(animator.GetBool("Running"));
    EXPECT_EQ(animator.GetInteger("Variant"), 3);
    EXPECT_EQ(animator.GetFloat("Speed"), 1.5f);
    EXPECT_TRUE(animator.GetBool(Animator::StringToHash("Jump")));
    animator.ResetTrigger(Animator::StringToHash("Jump"));
    EXPECT_FALSE(animator.GetBool("Jump"));

    const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.nameHash, Animator::StringToHash("Idle"));
    EXPECT_TRUE(info.IsName("Idle"));
    // The state is known by its bare name and by the layer name, a dot and the state name.
    EXPECT_TRUE(info.IsName("Base Layer.Idle"));
    EXPECT_FALSE(info.IsName("Run"));
    EXPECT_EQ(animator.GetLayerIndex("Base Layer"), 0);
    // An unknown layer name gives -1 instead of a valid index.
    EXPECT_EQ(animator.GetLayerIndex("Arms"), -1);
}

TEST_F(AnimatorTest, DisabledAnimatorEvaluatesNothing) {
    Animator& animator =
        Play({.parameters = {{.name = "Jump", .type = Type::Trigger}},
              .layers = {{.name = "Base",
                          .states = {JournaledState("A"), JournaledState("B")},
                          .transitions = {{.from = "A", .to = "B", .conditions = {{Mode::If, "Jump"}}}}}}});
    // Disabled before the first frame, so even the default state's enter call must be held back.
    animator.SetEnabled(false);
    animator.SetTrigger("Jump");
    Frames(3);
    EXPECT_TRUE(journal.empty());
    // The default state is still reported as current, although it has not been entered.
    EXPECT_EQ(Playing(animator), "A");
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    // Parameters can be set while disabled, and a trigger set then is kept until an evaluation
    // uses it.
    EXPECT_TRUE(animator.GetBool("Jump"));

    animator.SetEnabled(true);
    // The first enabled frame does both steps: it enters A and then takes the waiting trigger to
    // B.
    Frames(1);
    EXPECT_EQ(Playing(animator), "B");
    EXPECT_THAT(journal, ElementsAre("A.enter@0", "A.exit@0", "B.enter@0"));

    Frames(5);
    animator.SetEnabled(false);
    // Read after disabling and compared exactly after five more frames: time must stand still, not
    // merely slow down.
    const float frozen = animator.GetCurrentAnimatorStateInfo(0).normalizedTime;
    Frames(5);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, frozen);
}

// Each bad call must leave the stored values alone and log a warning that names the problem.
// Running starts as true and Variant as 4, so a write that slipped through would be visible.
TEST_F(AnimatorTest, BadParameterAccessWarnsAndChangesNothing) {
    Animator& animator = Play({.parameters = {{.name = "Running", .defaultBool = true},
                                              {.name = "Variant", .type = Type::Int, .defaultInt = 4}},
                               .layers = {{.name = "Base", .states = {{.name = "Idle"}}}}});
    // Created before the bad calls, so that their warnings are captured.
    LogCapture log;
    animator.SetBool("Runing", false);
    animator.SetInteger(Animator::StringToHash("Nope"), 1);
    // A type mismatch is refused, not converted: Variant stays 4 and doesn't become 9.
    animator.SetFloat("Variant", 9.0f);
    animator.SetTrigger("Running");
    EXPECT_TRUE(animator.GetBool("Running"));
    EXPECT_EQ(animator.GetInteger("Variant"), 4);
    // Reading an unknown parameter gives false, and asking for a missing layer gives an info with
    // hash 0; both also warn.
    EXPECT_FALSE(animator.GetBool("Missing"));
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(3).nameHash, 0);

    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animator on 'Hero': no parameter 'Runing'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             fmt::format("no parameter with id {}", Animator::StringToHash("Nope"))));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "parameter 'Variant' is of type int, not float"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "parameter 'Running' is of type bool, not trigger"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no parameter 'Missing'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "layer 3, which does not exist"));
}

// One row of the fault table: spoil damages a valid controller in one place, and message is a part
// of the text that Validate must return for it.
struct FaultCase {
    const char* name;
    std::function<void(AnimatorController&)> spoil;
    const char* message;
};

class AnimatorControllerFaultTest : public AnimatorTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(AnimatorControllerFaultTest, UnsoundControllerIsRefused) {
    AnimatorController controller{
        .name = "Hero",
        .parameters = {{.name = "Running"}, {.name = "Speed", .type = Type::Float}},
        .layers = {{.name = "Base",
                    .states = {{.name = "Idle"}, {.name = "Run"}},
                    .transitions = {{.from = "Idle", .to = "Run", .conditions = {{Mode::If, "Running"}}}}}}};
    // Validate returns an empty string for a sound controller. Checking this first proves that the
    // later message comes from the damage alone.
    ASSERT_EQ(controller.Validate(), "");
    GetParam().spoil(controller);
    EXPECT_THAT(controller.Validate(), ::testing::HasSubstr(GetParam().message));

    // Added without a controller, so that a null Controller and a layer count of 0 afterwards mean
    // the faulty one was not taken.
    Animator& animator = scene.CreateObject("Hero").AddComponent<Animator>();
    LogCapture log;
    animator.SetController(std::make_shared<const AnimatorController>(controller));
    EXPECT_EQ(animator.Controller(), nullptr);
    EXPECT_EQ(animator.LayerCount(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Animator on 'Hero': controller 'Hero' refused"));
    // An animator left without a controller must get through a frame.
    Frames(1);
}

// Messages give the path to the fault with zero-based indexes. The controller starts with two
// parameters, so the duplicate pushed onto the end is parameters[2]; a second layer is layers[1],
// and a third state is states[2].
INSTANTIATE_TEST_SUITE_P(
    Faults, AnimatorControllerFaultTest,
    ::testing::Values(
        FaultCase{"DuplicateParameter", [](auto& c) { c.parameters.push_back({.name = "Running"}); },
                  "parameters[2].name: 'Running' is declared twice"},
        FaultCase{"LayerWithoutStates", [](auto& c) { c.layers.push_back({.name = "Arms"}); },
                  "layers[1].states: layer 'Arms' has no states"},
        FaultCase{"DuplicateState", [](auto& c) { c.layers[0].states.push_back({.name = "Idle"}); },
                  "layers[0].states[2].name: state 'Idle' appears twice"},
        FaultCase{"ZeroLength", [](auto& c) { c.layers[0].states[1].length = 0.0f; },
                  "layers[0].states[1].length"},
        FaultCase{"UnknownDefaultState", [](auto& c) { c.layers[0].defaultState = "Walk"; },
                  "layers[0].defaultState: no state 'Walk'"},
        FaultCase{"UnknownDestination", [](auto& c) { c.layers[0].transitions[0].to = "Walk"; },
                  "layers[0].transitions[0].to: no state 'Walk' in layer 'Base'"},
        FaultCase{"UnknownSource", [](auto& c) { c.layers[0].transitions[0].from = "Walk"; },
                  "layers[0].transitions[0].from"},
        FaultCase{"NegativeDuration", [](auto& c) { c.layers[0].transitions[0].duration = -1.0f; },
                  "layers[0].transitions[0].duration"},
        FaultCase{"UnknownConditionParameter",
                  [](auto& c) { c.layers[0].transitions[0].conditions[0].parameter = "Runing"; },
                  "layers[0].transitions[0].conditions[0].parameter: no parameter 'Runing'"},
        FaultCase{"ModeOfAnotherType",
                  [](auto& c) {
                      // Appended after the existing condition, so the fault is at conditions[1].
                      // Equals is not accepted for Speed, a float.
                      c.layers[0].transitions[0].conditions.push_back({Mode::Equals, "Speed", 1});
                  },
                  "layers[0].transitions[0].conditions[1].mode"},
        FaultCase{"EmptyBehaviourFactory", [](auto& c) { c.layers[0].states[0].behaviours.emplace_back(); },
                  "layers[0].states[0].behaviours[0]: empty factory"}),
    [](const auto& info) { return std::string(info.param.name); });

// Swaps the controller away from under the evaluation that called it.
class SwappingBehaviour : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
        // Runs while the animator is in the middle of evaluating the very controller that this
        // would remove.
        animator.SetController(nullptr);
    }
};

TEST_F(AnimatorTest, ControllerCannotChangeFromInsideAStateBehaviour) {
    Animator& animator = Play(
        {.layers = {{.name = "Base",
                     .states = {{.name = "A",
                                 .behaviours = {[] { return std::make_unique<SwappingBehaviour>(); }}}}}}});
    LogCapture log;
    // The first frame enters A, whose behaviour attempts the swap; the call must log an error and
    // leave the controller in place.
    Frames(1);
    EXPECT_NE(animator.Controller(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot change while a state behaviour runs"));
}

}  // namespace
}  // namespace engine
