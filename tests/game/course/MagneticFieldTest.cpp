// Floor magnetic fields in a small course, crossed by the running character under real physics: how
// fast they drain the bar, where the plates end up, which of two overlapping fields pulls, and when
// the character's check runs at all.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/physics/RigidBody.h"
#include "game/character/CharacterMagnetism.h"
#include "game/character/GroundDetection.h"
#include "game/course/Barbell.h"
#include "game/course/ObstacleMagneticField.h"
#include "game/frame/GameEventType.h"
#include "tests/game/character/CharacterFixture.h"

namespace game {
namespace {

using engine::Vec3;
using testing::CharacterFixture;

nlohmann::json Field(const std::string& name, float z, float length, float width = 6.0f) {
    return {{"template", "MagneticField"},
            {"name", name},
            {"position", {0.0f, 0.0f, z}},
            {"fields", {{"size", {width, 0.4f, length}}}}};
}

class MagneticFieldTest : public CharacterFixture {
protected:
    void StartWith(nlohmann::json extra) {
        nlohmann::json course = nlohmann::json::array({Ground(-5.0f, 80.0f)});
        course.insert(course.end(), extra.begin(), extra.end());
        Start(course);
        Spawn();
    }
    Barbell& Bar() { return *core->Barbell(); }
    engine::Transform& FieldNamed(const std::string& name) {
        for (ObstacleMagneticField* field : runtime->FindObjectsOfType<ObstacleMagneticField>()) {
            if (field->GetSceneObject().Name() == name) {
                return field->GetTransform();
            }
        }
        ADD_FAILURE() << "no field " << name;
        return core->GetTransform();
    }
    // The plates on the bar now, to tell later which of them were pulled.
    std::vector<engine::SceneObject*> PlatesOnBar() {
        std::vector<engine::SceneObject*> plates;
        for (const char* side : {"LeftPlates", "RightPlates"}) {
            for (engine::Transform* plate : Bar().GetTransform().Find(side)->Children()) {
                if (plate->GetSceneObject().ActiveSelf()) {
                    plates.push_back(&plate->GetSceneObject());
                }
            }
        }
        return plates;
    }
    // Runs frame by frame until the character passes z, noting when each plate leaves the bar and
    // where the character was then.
    struct Pull {
        engine::SceneObject* plate;
        double time;
        float z;
    };
    std::vector<Pull> RunPast(float z, const std::vector<engine::SceneObject*>& plates) {
        std::vector<Pull> pulls;
        std::set<engine::SceneObject*> seen;
        EXPECT_TRUE(RunUntil(
            [&] {
                for (engine::SceneObject* plate : plates) {
                    if (plate->CompareTag(TagName::REMOVED_WEIGHT_PLATE) && seen.insert(plate).second) {
                        pulls.push_back({plate, runtime->GetTime().time, Position().z});
                    }
                }
                return Position().z > z;
            },
            10.0));
        return pulls;
    }
};

TEST_F(MagneticFieldTest, StandingOnAFieldPullsTheFarthestPlateEveryFewHundredthsOntoTheField) {
    StartWith({Field("Field", 14.0f, 6.0f)});
    Bar().Place(30);
    const std::vector<engine::SceneObject*> plates = PlatesOnBar();
    BeginRun();
    const std::vector<Pull> pulls = RunPast(20.0f, plates);

    // 6 m at 9 m/s is 0.67 s, one pull every 0.04 s rounded up to whole frames.
    ASSERT_GE(pulls.size(), 10u);
    EXPECT_LE(pulls.size(), 17u);
    EXPECT_EQ(Bar().GetCurrentPlateCount(), 30 - static_cast<int>(pulls.size()));
    const double frame = 1.0 / 60.0;
    for (size_t i = 1; i < pulls.size(); ++i) {
        const double gap = pulls[i].time - pulls[i - 1].time;
        EXPECT_GE(gap, CharacterMagnetism::MagneticFieldCheckInterval - 1e-6);
        EXPECT_LE(gap, CharacterMagnetism::MagneticFieldCheckInterval + frame + 1e-6);
    }
    for (const Pull& pull : pulls) {
        EXPECT_GE(pull.z, 11.0f - 0.5f);
        EXPECT_LE(pull.z, 17.0f + 0.5f);
    }

    // Each pulled plate lies on the field, off the bar, held where the pull left it.
    const Vec3 rest = FieldNamed("Field").Position() + ObstacleMagneticField::RestOffset;
    for (const Pull& pull : pulls) {
        EXPECT_EQ(pull.plate->GetTransform().Parent(), nullptr);
        EXPECT_NEAR(glm::distance(pull.plate->GetTransform().Position(), rest), 0.0f, 1e-4f);
        EXPECT_TRUE(pull.plate->GetComponent<engine::RigidBody>()->IsKinematic());
    }
    const int left = Bar().GetCurrentPlateCount();
    RunFor(0.5);
    EXPECT_EQ(Bar().GetCurrentPlateCount(), left) << "past the field nothing pulls";
}

TEST_F(MagneticFieldTest, TheFirstPullTakesTheFarthestPlate) {
    StartWith({Field("Field", 6.0f, 1.0f)});
    Bar().Place(7);
    engine::SceneObject* farthest = Bar().GetFarthestPlate();
    BeginRun();
    ASSERT_TRUE(RunUntil([&] { return Bar().GetCurrentPlateCount() < 7; }));
    EXPECT_TRUE(farthest->CompareTag(TagName::REMOVED_WEIGHT_PLATE));
}

struct OverlapCase {
    // The second field, inside the first one's span; the first lies over z 10 to 20.
    float innerZ;
    bool innerWins;
};

class FieldOverlapTest : public MagneticFieldTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(FieldOverlapTest, WhereFieldsOverlapTheOneFurthestAlongPulls) {
    StartWith({Field("Outer", 15.0f, 10.0f), Field("Inner", GetParam().innerZ, 3.0f)});
    Bar().Place(40);
    const std::vector<engine::SceneObject*> plates = PlatesOnBar();
    BeginRun();
    const std::vector<Pull> pulls = RunPast(22.0f, plates);
    ASSERT_GE(pulls.size(), 15u);

    const Vec3 outer = FieldNamed("Outer").Position() + ObstacleMagneticField::RestOffset;
    const Vec3 inner = FieldNamed("Inner").Position() + ObstacleMagneticField::RestOffset;
    int toInner = 0;
    for (const Pull& pull : pulls) {
        const bool overInner = std::abs(pull.z - GetParam().innerZ) < 1.5f - 0.4f;
        const bool clear = std::abs(std::abs(pull.z - GetParam().innerZ) - 1.5f) > 0.4f;
        const Vec3 at = pull.plate->GetTransform().Position();
        if (clear) {
            const Vec3 expected = overInner && GetParam().innerWins ? inner : outer;
            EXPECT_NEAR(glm::distance(at, expected), 0.0f, 1e-4f) << "pulled at z " << pull.z;
        }
        toInner += glm::distance(at, inner) < 1e-4f ? 1 : 0;
    }
    EXPECT_EQ(toInner > 0, GetParam().innerWins);
}

INSTANTIATE_TEST_SUITE_P(Placements, FieldOverlapTest,
                         ::testing::Values(OverlapCase{17.0f, true}, OverlapCase{13.0f, false}));

TEST_F(MagneticFieldTest, AnEmptyBarCrossesAFieldUnharmed) {
    StartWith({Field("Field", 10.0f, 6.0f)});
    Bar().Place(0);
    BeginRun();
    ASSERT_TRUE(RunUntil([&] { return Position().z > 16.0f; }));
    EXPECT_EQ(Bar().GetCurrentPlateCount(), 0);
    EXPECT_EQ(log.Count(GameEventType::PlayerDeath), 0);
}

TEST_F(MagneticFieldTest, TheCheckStopsOnDeathAndComesBackWithTheRevive) {
    // The field covers the world origin, where a revive with no revive point brings the character.
    StartWith({Field("Field", 10.0f, 30.0f)});
    Bar().Place(40);
    EXPECT_FALSE(RunUntil([&] { return Bar().GetCurrentPlateCount() < 40; }, 0.5)) << "not before the start";

    BeginRun();
    ASSERT_TRUE(RunUntil([&] { return Bar().GetCurrentPlateCount() <= 35; }));
    core->Death(Vec3{0.0f});
    const int atDeath = Bar().GetCurrentPlateCount();
    RunFor(0.5);
    EXPECT_EQ(Bar().GetCurrentPlateCount(), atDeath);

    InGameEvents::Trigger(GameEventType::NeedsRevive);
    ASSERT_TRUE(RunUntil([&] { return Bar().GetCurrentPlateCount() < atDeath; }, 2.0));
    // One check again, not two: a second routine would double the rate.
    const int before = Bar().GetCurrentPlateCount();
    RunFor(0.5);
    EXPECT_LE(before - Bar().GetCurrentPlateCount(), 11);
}

TEST_F(MagneticFieldTest, AFieldStopsPullingOnceTheCharacterStepsOffTheGroundOntoABeam) {
    // The probe keeps its last ground point on a beam: that point lies in the field just behind.
    Start(nlohmann::json::array({Ground(-5.0f, 10.0f), Field("Field", 9.0f, 2.0f)}));
    AddBox("Beam", LayerNo::BALANCE_BEAM, {0.0f, -0.5f, 25.0f}, {2.0f, 1.0f, 30.0f}, false);
    Spawn();
    Bar().Place(40);
    GroundDetection& probe = *core->GetSceneObject().GetComponentInChildren<GroundDetection>();
    BeginRun();
    ASSERT_TRUE(RunUntil([&] { return probe.OnBalanceBeam(); }));
    ASSERT_LT(Bar().GetCurrentPlateCount(), 40) << "the field pulled while under the feet";
    const int onBeam = Bar().GetCurrentPlateCount();
    RunFor(0.5);
    EXPECT_EQ(Bar().GetCurrentPlateCount(), onBeam);
}

}  // namespace
}  // namespace game
