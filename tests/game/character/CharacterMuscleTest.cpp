// Muscle growth on a real character model (one that wears a head band): the blend shape, body and
// band scales and the phase that each muscle value gives within their limits, the muscle value a
// rate gives, and the body that freezes in death, returns on revive and turns to rage in a fight.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/SkinnedMeshRenderer.h"
#include "game/character/CharacterMuscleModifier.h"
#include "game/course/Barbell.h"
#include "game/frame/GameEventType.h"
#include "tests/game/character/CharacterFixture.h"

namespace game {
namespace {

using engine::Vec3;
using testing::CharacterFixture;

// Checks how the body answers a muscle value, against patched settings with round numbers. SetUp
// patches the settings files, starts the game, picks the skin and spawns, in that order, since
// each step reads what the one before it left. The tests then set muscle on the modifier itself or
// through the plates on the barbell, let the blends run out with Settle, and read the outcome back
// from the meshes, the transforms and the event log.
class CharacterMuscleTest : public CharacterFixture {
protected:
    void SetUp() override {
        // With 10 per plate and a maximum of 30, the shape tops out at 300, and both phase limits
        // lie below that maximum.
        PatchCharacterSetting({{"shapeKeyValuePerPlate", 10.0},
                               {"muscleValueMax", 30},
                               {"scaleAmountPerPlate", 0.1},
                               {"requiredPlateCountWhenPhase2", 10},
                               {"requiredPlateCountWhenPhase3", 20}});
        Start(nlohmann::json::array({Ground(-5.0f, 40.0f)}));
        // Save() needs the manager that Start creates, and Spawn builds the character from the
        // chosen skin, so the choice belongs between the two. The head band looked up below
        // depends on it.
        Save().CurrentCharSkinRarity = SkinRarity::Rare;
        Save().CurrentCharSkinIndex = 0;
        Spawn();
        muscles = core->MuscleModifier();
        ASSERT_NE(muscles, nullptr);
        band = muscles->GetTransform().Find("Hips")->Find("Torso")->Find("Head")->Find("HeadBand");
        ASSERT_NE(band, nullptr);
        meshes = muscles->GetSceneObject().GetComponentsInChildren<engine::SkinnedMeshRenderer>();
        // Shape() takes the front of this list, so it must not be empty; a failed assertion here
        // also keeps the test body from running.
        ASSERT_GE(meshes.size(), 4u);
    }

    // Every swelling part at the same weight, or NaN when they disagree.
    float Shape() const {
        const float first = meshes.front()->GetBlendShapeWeight(0);
        // NaN compares false with everything, so one mesh out of step fails whichever EXPECT_NEAR
        // reads the result.
        for (const engine::SkinnedMeshRenderer* mesh : meshes) {
            if (mesh->GetBlendShapeWeight(0) != first) {
                return std::numeric_limits<float>::quiet_NaN();
            }
        }
        return first;
    }
    float BodyScale() const { return muscles->GetTransform().LocalScale().x; }
    // A local scale leaves out the growth of the body above it: at 10 points the band reads 3.0
    // while the body is at 1.6.
    float BandScale() const { return band->LocalScale().x; }
    // Long enough for every blend to finish.
    void Settle() { RunFor(0.3); }

    CharacterMuscleModifier* muscles = nullptr;
    engine::Transform* band = nullptr;
    std::vector<engine::SkinnedMeshRenderer*> meshes;
};

// One muscle value with the settled shape and scales and the phase it must give.
struct MuscleCase {
    int value;
    float shape;
    float bodyScale;
    float bandScale;
    MusclePhase phase;
};

class MuscleValueTest : public CharacterMuscleTest, public ::testing::WithParamInterface<MuscleCase> {};

// The phase and the muscle event are checked before any frame runs, the blended values only after
// Settle. At 9 points the shape is 90, the body 1 + 0.1 * 5 = 1.5 and the band 1 + 0.25 * 7 =
// 2.75; at 35 all three are held at their upper limits.
TEST_P(MuscleValueTest, BlendsShapeBodyAndBandWithinTheirLimitsAndSetsThePhase) {
    // Counted as a difference, because spawning in SetUp may already have logged such events.
    const int changedBefore = log.Count(GameEventType::CharacterMuscleChanged);
    const int resizedBefore = log.Count(GameEventType::PlayerSizeChanged);
    muscles->SetMuscleValue(GetParam().value);
    muscles->RefreshMuscle();
    EXPECT_EQ(muscles->MusclePhase(), GetParam().phase);
    EXPECT_EQ(log.Count(GameEventType::CharacterMuscleChanged), changedBefore + 1);
    Settle();
    EXPECT_NEAR(Shape(), GetParam().shape, 1e-3f);
    EXPECT_NEAR(muscles->ShapeKeyValue(), GetParam().shape, 1e-3f);
    EXPECT_NEAR(BodyScale(), GetParam().bodyScale, 1e-5f);
    EXPECT_NEAR(BandScale(), GetParam().bandScale, 1e-5f);
    // One event for the whole change, not one per frame or per blended part.
    EXPECT_EQ(log.Count(GameEventType::PlayerSizeChanged), resizedBefore + 1);
}

// shapeKeyValuePerPlate 10 up to 30 points; body 1 + 0.1 (v - 4) within 0.9 and 3.2; band
// 1 + 0.25 (v - 2) within 0.9 and 7.16; phases from 10 and 20.
INSTANTIATE_TEST_SUITE_P(Values, MuscleValueTest,
                         ::testing::Values(MuscleCase{-3, 0.0f, 0.9f, 0.9f, MusclePhase::Phase1},
                                           MuscleCase{0, 0.0f, 0.9f, 0.9f, MusclePhase::Phase1},
                                           MuscleCase{2, 20.0f, 0.9f, 1.0f, MusclePhase::Phase1},
                                           MuscleCase{4, 40.0f, 1.0f, 1.5f, MusclePhase::Phase1},
                                           MuscleCase{9, 90.0f, 1.5f, 2.75f, MusclePhase::Phase1},
                                           MuscleCase{10, 100.0f, 1.6f, 3.0f, MusclePhase::Phase2},
                                           MuscleCase{20, 200.0f, 2.6f, 5.5f, MusclePhase::Phase3},
                                           MuscleCase{35, 300.0f, 3.2f, 7.16f, MusclePhase::Phase3}));

// 0.55 of 30 is 16.5 and gives 16. The 0.7 case is sensitive to precision: 0.7f lies just under
// 0.7, so the product reaches 21 when rounded to float, but truncating it in double would give 20.
TEST_F(CharacterMuscleTest, ARateOfTheMaximumRoundsDownToWholePoints) {
    const std::pair<float, int> rates[] = {{0.0f, 0},   {0.1f, 3},  {0.5f, 15},
                                           {0.55f, 16}, {0.7f, 21}, {1.0f, 30}};
    for (const auto& [rate, value] : rates) {
        muscles->SetMuscleWithRate(rate);
        EXPECT_EQ(muscles->MuscleValue(), value) << rate;
    }
    // RefreshMuscle is not called here, so setting by rate has to start the blends itself; the
    // last rate, 1.0, decides the shape.
    Settle();
    EXPECT_NEAR(Shape(), 300.0f, 1e-3f);
}

TEST_F(CharacterMuscleTest, TheBodyFollowsThePlatesFreezesInDeathAndReturnsOnRevive) {
    Barbell& bar = *core->Barbell();
    bar.Place(12);
    Settle();
    EXPECT_EQ(muscles->MuscleValue(), 12);
    EXPECT_NEAR(Shape(), 120.0f, 1e-3f);

    // Quick changes restart from where the blends are, and the last one wins.
    bar.Place(20);
    // Shorter than Settle, so that the next change arrives before the blends have had their full
    // time. Six plates then give 60 and 1 + 0.1 * 2 = 1.2.
    RunFor(0.1);
    bar.Place(6);
    Settle();
    EXPECT_NEAR(Shape(), 60.0f, 1e-3f);
    EXPECT_NEAR(BodyScale(), 1.2f, 1e-5f);

    core->Death(Vec3{0.0f});
    bar.Place(25);
    Settle();
    EXPECT_NEAR(Shape(), 60.0f, 1e-3f) << "frozen in its last shape";
    EXPECT_NEAR(BodyScale(), 1.2f, 1e-5f);

    // The 25 plates placed during death show only now: 250 for the shape, and Phase3 because 25 is
    // past 20.
    InGameEvents::Trigger(GameEventType::NeedsRevive);
    Settle();
    EXPECT_EQ(muscles->MuscleValue(), 25);
    EXPECT_NEAR(Shape(), 250.0f, 1e-3f);
    EXPECT_EQ(muscles->MusclePhase(), MusclePhase::Phase3);
}

TEST_F(CharacterMuscleTest, TheFightPhaseDressesTheBodyInRageAndTakesItOffAfter) {
    const engine::Transform& trunk = *muscles->GetTransform().Find("Hips")->Find("Torso");
    engine::SkinnedMeshRenderer* torso = trunk.GetSceneObject().GetComponent<engine::SkinnedMeshRenderer>();
    // Holding the pointer keeps the material alive while another is worn, so the last check proves
    // that the very same object comes back. No frame runs in between: the swap happens within the
    // event.
    const std::shared_ptr<engine::Material> own = torso->GetMaterial();
    InGameEvents::Trigger(GameEventType::FightEnemiesPhaseStarted);
    EXPECT_NE(torso->SharedMaterial(), own);
    EXPECT_EQ(torso->SharedMaterial()->Name(), "RageBody");
    InGameEvents::Trigger(GameEventType::FightEnemiesPhaseEnded);
    EXPECT_EQ(torso->SharedMaterial(), own);
}

}  // namespace
}  // namespace game
