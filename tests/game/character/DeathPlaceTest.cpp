// Where a death leaves the character and where a revive brings it back, through a real runtime: a
// character that dies on the move, sliding off a rail or falling into the abyss, lies where it died
// however long the failed window waits, and the revive raises it at the last revive point at or
// before that place, from where it runs and picks up again.
#include <gtest/gtest.h>

#include "game/course/Barbell.h"
#include "game/frame/GameEventType.h"
#include "tests/game/character/CharacterFixture.h"

namespace game {
namespace {

using engine::Vec3;
using testing::CharacterFixture;

// Revive points on the runway and past the gap. A pile is laid on the runway, just after the
// runway's second point, while the character lies dead, so that a revived character runs into it.
constexpr float RunwayPointZ = 6.0f;
constexpr int PilePlates = 3;

struct DeathCase {
    const char* name;
    nlohmann::json gap;
    // Where the character dies, roughly.
    float deathZ;
};

class DeathPlaceTest : public CharacterFixture, public ::testing::WithParamInterface<DeathCase> {
protected:
    void SetUp() override {
        nlohmann::json latePile = Pickup(RunwayPointZ + 2.0f, PilePlates);
        latePile["name"] = "LatePile";
        latePile["active"] = false;
        nlohmann::json course =
            nlohmann::json::array({Ground(-5.0f, 10.0f), Ground(40.0f, 120.0f, -2.5f), latePile});
        course.insert(course.end(), GetParam().gap.begin(), GetParam().gap.end());
        for (const float z : {0.0f, RunwayPointZ, 45.0f}) {
            course.push_back(
                {{"template", "RevivePoint"}, {"position", {0.0f, z < 40.0f ? 0.0f : -2.5f, z}}});
        }
        Start(course);
        Spawn();
    }
};

TEST_P(DeathPlaceTest, TheBodyLiesWhereItDiedAndTheReviveRaisesItAtTheLastPointBeforeThat) {
    BeginRun();
    ASSERT_TRUE(RunUntil([&] { return core->IsDead(); }, 4.0));
    const Vec3 diedAt = Position();
    EXPECT_NEAR(diedAt.z, GetParam().deathZ, 3.0f);
    const int plates = core->Barbell()->GetCurrentPlateCount();

    RunFor(5.0);
    EXPECT_LT(glm::distance(Position(), diedAt), 1e-6f) << "held where it died";
    EXPECT_EQ(body->Velocity(), Vec3{0.0f});
    main->FindRoot("Level")->GetTransform().Find("LatePile")->GetSceneObject().SetActive(true);

    InGameEvents::Trigger(GameEventType::NeedsRevive);
    EXPECT_NEAR(glm::distance(Position(), Vec3{0.0f, 1.5f, RunwayPointZ}), 0.0f, 1e-5f);
    ASSERT_TRUE(RunUntil([&] { return core->Barbell()->GetCurrentPlateCount() == plates + PilePlates; }, 1.5))
        << "running again, and picking up";
    EXPECT_NEAR(Position().y, 0.0f, 0.05f) << "on the runway";
    EXPECT_EQ(log.Count(GameEventType::PlayerDeath), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Deaths, DeathPlaceTest,
    ::testing::Values(
        // The left rail ends first: one end of the bar loses its rail, and the push along the rails
        // flings the ragdoll, not the body.
        DeathCase{"SlidOffARail",
                  {{{"template", "Rails"},
                    {"position", {0.0f, 0.0f, 10.0f}},
                    {"fields", {{"leftLength", 10.0f}, {"rightLength", 30.0f}}}},
                   {{"template", "DeadZone"},
                    {"position", {0.0f, -14.0f, 60.0f}},
                    {"fields", {{"size", {60, 2, 300}}}}}},
                  20.0f},
        // Off the runway's end at running speed, down into a dead zone that a body passes through.
        DeathCase{"FellIntoTheAbyss",
                  {{{"template", "DeadZone"},
                    {"position", {0.0f, -6.0f, 25.0f}},
                    {"fields", {{"size", {60, 2, 30}}}}}},
                  19.0f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
