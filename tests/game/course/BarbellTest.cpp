#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/course/Barbell.h"
#include "game/course/BarbellFlash.h"
#include "game/course/PlateFitEffect.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/LayerNo.h"
#include "game/frame/TagName.h"
#include "tests/game/course/BarbellFixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;

class BarbellTest : public testing::BarbellFixture {
protected:
    Barbell& barbell = SpawnBarbell();

    // Drops whatever the spawn itself recorded, so exact comparisons of the log see the test's own
    // events.
    BarbellTest() { log.events.clear(); }

    // Flashes on plates taken off the bar (inactive) count too.
    size_t Flashes() const { return runtime->FindObjectsOfType<PlateFitEffect>(true).size(); }
    static bool HasFlash(const engine::Transform& plate) {
        return plate.GetSceneObject().GetComponentInChildren<PlateFitEffect>() != nullptr;
    }
    // The colours of the bar model and of each plate on the bar, bar first, then right and left.
    std::vector<engine::Color> Colours() const {
        std::vector<engine::Color> colours;
        const auto add = [&colours](const engine::SceneObject& object) {
            for (engine::MeshRenderer* renderer : object.GetComponentsInChildren<engine::MeshRenderer>()) {
                if (!renderer->GetComponent<PlateFitEffect>()) {
                    colours.push_back(renderer->SharedMaterial()->MainColor());
                }
            }
        };
        add(barbell.GetTransform().Find("Bar")->GetSceneObject());
        for (const bool left : {false, true}) {
            for (const engine::Transform* plate : Side(barbell, left).Children()) {
                add(plate->GetSceneObject());
            }
        }
        return colours;
    }
};

TEST_F(BarbellTest, StacksRightThenLeftOnTheBarAndAnnouncesTheStackBeforeTheCount) {
    barbell.Stack(3);

    EXPECT_EQ(barbell.GetCurrentPlateCount(), 3);
    // Positions are local to each side: plate i sits at i * 0.17 on the right and at -i * 0.17 on
    // the left, growing outwards from the grip.
    EXPECT_THAT(LocalXs(Side(barbell, false)), Pointwise(FloatNear(1e-6f), {0.0f, 0.17f}));
    EXPECT_THAT(LocalXs(Side(barbell, true)), Pointwise(FloatNear(1e-6f), {0.0f}));
    EXPECT_THAT(log.events, ElementsAre(GameEventType::PlateStacked, GameEventType::PlateCountChanged));
    for (const bool left : {true, false}) {
        for (const engine::Transform* plate : Side(barbell, left).Children()) {
            EXPECT_EQ(plate->GetSceneObject().Tag(), TagName::STACKED_WEIGHT_PLATE);
            EXPECT_EQ(plate->GetSceneObject().Layer(), LayerNo::WEIGHT_PLATE);
            // Rolled a quarter turn onto the bar (270 degrees on the left, 90 on the right), the
            // plate's axis lies along the bar, pointing in to the grip; the random spin is about it.
            const engine::Vec3 axis = plate->LocalRotation() * engine::axis::Up;
            EXPECT_NEAR(axis.x, left ? 1.0f : -1.0f, 1e-5f);
        }
    }

    // The lighter side takes each plate afresh: left catches up, then a tie goes right.
    barbell.Stack(2);
    // Starting from 1 left and 2 right, the first plate makes it 2 and 2, and the second goes
    // right for 2 and 3.
    EXPECT_EQ(Side(barbell, true).ChildCount(), 2);
    EXPECT_EQ(Side(barbell, false).ChildCount(), 3);
    EXPECT_THAT(LocalXs(Side(barbell, false)), Pointwise(FloatNear(1e-6f), {0.0f, 0.17f, 0.34f}));
    EXPECT_THAT(LocalXs(Side(barbell, true)), Pointwise(FloatNear(1e-6f), {0.0f, -0.17f}));
}

TEST_F(BarbellTest, TheCapHoldsThePlatesBackButNotThePulsesOrThePraiseCount) {
    barbell.Place(18);
    log.events.clear();

    barbell.Stack(5);
    EXPECT_EQ(barbell.GetCurrentPlateCount(), MuscleValueMax);
    // Long enough for all five pulses: the first and four intervals after it.
    runtime->RunFor(0.6);
    const std::vector<double> pulses = HeavyPulseTimes();
    ASSERT_EQ(pulses.size(), 5u) << "one pulse per plate asked for";
    for (size_t i = 1; i < pulses.size(); ++i) {
        // Pulses fall on frames, so a gap may be off by up to one frame of a sixtieth of a second.
        EXPECT_NEAR(pulses[i] - pulses[i - 1], Barbell::PulseInterval, 1.0 / 60.0 + 1e-6);
    }

    // A full bar takes nothing, yet the stack is felt, announced and counted towards the praise.
    barbell.Stack(5);
    runtime->RunFor(0.6);
    EXPECT_EQ(barbell.GetCurrentPlateCount(), MuscleValueMax);
    // The pulse times add up over the whole test: 5 from the first stack and 5 from the full bar.
    EXPECT_EQ(HeavyPulseTimes().size(), 10u);
    EXPECT_EQ(log.Count(GameEventType::PlateStacked), 2);
    // The count event is sent for the second stack too, although the count stayed the same.
    EXPECT_EQ(log.Count(GameEventType::PlateCountChanged), 2);
    EXPECT_EQ(log.Count(GameEventType::GotManyPlates), 1) << "5 + 5 picked plates reach the praise step";
}

TEST_F(BarbellTest, PraiseComesEachTimeThePickedTotalGainsTheRequiredCount) {
    // The count restarts from the total at the last praise, not from round tens: 12 praises, 20
    // and 21 do not, 22 does. Picking 0 at 22 does not praise again, 31 is one short and 32
    // praises.
    const struct {
        int picked;
        bool praised;
    } stacks[] = {{4, false}, {4, false}, {4, true},   // 12
                  {4, false}, {4, false}, {1, false},  // 21: the next praise waits for 12 + 10
                  {1, true},  {0, false}, {9, false}, {1, true}};
    int total = 0;
    for (const auto& stack : stacks) {
        total += stack.picked;
        SCOPED_TRACE(total);
        log.events.clear();
        barbell.Stack(stack.picked);
        EXPECT_EQ(log.Count(GameEventType::GotManyPlates), stack.praised ? 1 : 0);
        if (stack.praised) {
            EXPECT_EQ(log.events.back(), GameEventType::GotManyPlates) << "praise follows the count";
        }
    }
}

TEST_F(BarbellTest, PlaceRebuildsTheBarQuietlyWithExactlyTheCountAndKeepsTheOldPlates) {
    barbell.Stack(5);
    // Lets the flashes and pulses of the stack run out, so that anything seen later would have to
    // come from Place.
    runtime->RunFor(1.0);
    // These handles turn false once their object is destroyed, which is how the end of the test
    // tells a kept plate from a deleted one.
    std::vector<engine::Ref<engine::SceneObject>> old;
    for (const bool left : {true, false}) {
        for (engine::Transform* plate : Side(barbell, left).Children()) {
            old.emplace_back(&plate->GetSceneObject());
        }
    }
    const size_t pulsesBefore = HeavyPulseTimes().size();

    // Goes up, to empty and up again, to show that each call replaces the count instead of adding
    // to it. Seven plates split as 4 right and 3 left.
    for (const int count : {7, 0, 1}) {
        SCOPED_TRACE(count);
        log.events.clear();
        barbell.Place(count);
        EXPECT_EQ(Side(barbell, false).ChildCount(), count - count / 2) << "the odd plate goes right";
        EXPECT_EQ(Side(barbell, true).ChildCount(), count / 2);
        EXPECT_THAT(log.events, ElementsAre(GameEventType::PlateCountChanged));
    }
    runtime->RunFor(0.3);
    EXPECT_EQ(Flashes(), 0u);
    EXPECT_EQ(HeavyPulseTimes().size(), pulsesBefore);

    for (const auto& plate : old) {
        ASSERT_TRUE(plate) << "plates taken off are kept, not destroyed";
        EXPECT_FALSE(plate->ActiveSelf());
        EXPECT_EQ(plate->GetTransform().Parent(), nullptr);
        EXPECT_EQ(plate->Tag(), TagName::STACKED_WEIGHT_PLATE);
    }
}

TEST_F(BarbellTest, EachNewPlateFlashesInTurnAndTheEffectsClearThemselves) {
    barbell.Stack(4);
    const engine::Transform& right = Side(barbell, false);
    const engine::Transform& left = Side(barbell, true);
    // Flashes run outwards by index, both sides together: the index 0 plates light within the call
    // and the index 1 plates one interval later.
    EXPECT_TRUE(HasFlash(right.GetChild(0)));
    EXPECT_TRUE(HasFlash(left.GetChild(0)));
    EXPECT_FALSE(HasFlash(right.GetChild(1)));
    EXPECT_NE(right.GetChild(0).GetSceneObject().GetComponentInChildren<engine::ParticleEffect>(), nullptr);

    runtime->RunFor(Barbell::FlashInterval + 0.01);
    EXPECT_TRUE(HasFlash(right.GetChild(1)));
    EXPECT_TRUE(HasFlash(left.GetChild(1)));
    EXPECT_EQ(Flashes(), 4u);

    // No cleanup is called here; the flashes and their particle effects have to remove themselves
    // within this time.
    runtime->RunFor(1.5);
    EXPECT_EQ(Flashes(), 0u);
    EXPECT_TRUE(runtime->FindObjectsOfType<engine::ParticleEffect>().empty());
}

// A pickup lights the bar and every plate on it at once; pickups in quick succession start the
// flash again from full, and once they stop every part is back at exactly its own colour.
TEST_F(BarbellTest, APickupFlashesTheWholeBarAndEveryPartFadesBackToItsOwnColour) {
    barbell.Stack(2);
    runtime->RunFor(1.5);
    const std::vector<engine::Color> own = Colours();
    ASSERT_GE(own.size(), 3u) << "the bar model and two plates";
    const engine::Color ownPlate = own.back();
    // How far a colour has gone towards the flash colour.
    const auto lit = [](const engine::Color& shown, const engine::Color& base) {
        return glm::length(glm::vec3{shown.r - base.r, shown.g - base.g, shown.b - base.b});
    };

    for (int pickup = 0; pickup < 12; ++pickup) {
        barbell.Stack(1);
        const std::vector<engine::Color> shown = Colours();
        ASSERT_EQ(shown.size(), own.size() + pickup + 1);
        for (size_t i = 0; i < shown.size(); ++i) {
            const engine::Color& base = i < own.size() ? own[i] : ownPlate;
            EXPECT_GT(lit(shown[i], base), 0.05f) << "part " << i << " at pickup " << pickup;
            EXPECT_EQ(shown[i].a, base.a);
        }
        runtime->RunFor(BarbellFlash::FlashSeconds * 0.5);
    }
    runtime->RunFor(BarbellFlash::FlashSeconds);
    EXPECT_FALSE(barbell.GetComponent<BarbellFlash>()->IsFlashing());
    const std::vector<engine::Color> after = Colours();
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i], i < own.size() ? own[i] : ownPlate) << "part " << i;
    }
    runtime->RunFor(1.5);
    EXPECT_EQ(runtime->Tweens().ActiveCount(), 0u) << "no flash leaves a tween behind";
}

TEST_F(BarbellTest, PickingTheBarbellUpFlashesEveryPlateAgain) {
    barbell.Place(5);
    InGameEvents::Trigger(GameEventType::BarbellPickedUp);
    // Place alone lights nothing, so these two come from the event. With 3 right and 2 left, the
    // rest follow as 2 and then 1, making 5.
    EXPECT_EQ(Flashes(), 2u) << "the innermost plate of each side first";
    runtime->RunFor(0.15);
    EXPECT_EQ(Flashes(), 5u);
}

// Stack lights the first plate on each side at once, and Place(0) takes all six off before the
// other four have had their turn. The two early flashes remain on inactive plates, which Flashes()
// includes.
TEST_F(BarbellTest, FlashesStopWhenThePlatesTheyWouldLightAreTakenOff) {
    barbell.Stack(6);
    barbell.Place(0);
    runtime->RunFor(0.5);
    EXPECT_EQ(Flashes(), 2u) << "only the flashes shown before the plates went";
    EXPECT_EQ(HeavyPulseTimes().size(), 6u) << "the pulses do not depend on the plates";
}

}  // namespace
}  // namespace game
