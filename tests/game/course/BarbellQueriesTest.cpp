#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Math.h"
#include "game/course/Barbell.h"
#include "game/frame/GameEventType.h"
#include "tests/game/course/BarbellFixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;

class BarbellQueriesTest : public testing::BarbellFixture {
protected:
    static engine::SceneObject& PlateAt(const Barbell& barbell, bool left, int index) {
        return Side(barbell, left).GetChild(index).GetSceneObject();
    }
};

TEST_F(BarbellQueriesTest, DetachingAMiddlePlateLeavesAGapUntilTheNextStack) {
    // The bar stands away from the origin, so a plate that kept its local position instead of its
    // world position when detached would be noticed.
    Barbell& barbell = SpawnBarbell({1.0f, 2.0f, 3.0f});
    barbell.Place(6);
    engine::SceneObject& middle = PlateAt(barbell, false, 1);
    const engine::Vec3 where = middle.GetTransform().Position();
    log.events.clear();

    barbell.DetachPlate(middle);
    EXPECT_EQ(middle.GetTransform().Parent(), nullptr);
    EXPECT_LT(glm::distance(middle.GetTransform().Position(), where), 1e-5f) << "it leaves from where it was";
    EXPECT_EQ(barbell.GetCurrentPlateCount(), 5);
    EXPECT_THAT(log.events, ElementsAre(GameEventType::PlateCountChanged));
    EXPECT_THAT(LocalXs(Side(barbell, false)), Pointwise(FloatNear(1e-6f), {0.0f, 0.34f}));

    // A plate that is no longer on this bar is not this bar's to take.
    barbell.DetachPlate(middle);
    EXPECT_EQ(log.events.size(), 1u);

    // The right side has 2 plates against 3 on the left, so the new plate goes right and the
    // spacing is even again.
    barbell.Stack(1);
    EXPECT_THAT(LocalXs(Side(barbell, false)), Pointwise(FloatNear(1e-6f), {0.0f, 0.17f, 0.34f}));
}

TEST_F(BarbellQueriesTest, TheFarthestPlateIsAnOuterOneAndATieGoesRight) {
    const struct {
        engine::Vec3 position;
        engine::Vec3 rotation;
    } poses[] = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        // Carried along the course and turned, the mirrored plates differ by rounding only.
        {{-2.120622f, 0.285946f, 205.79628f}, {160.131805f, 235.131607f, 41.345093f}},
        {{3.476409f, 2.096009f, 43.36491f}, {38.720718f, 248.103394f, 335.890472f}},
    };
    for (const auto& pose : poses) {
        Barbell& barbell = SpawnBarbell(pose.position, engine::EulerRotation(pose.rotation));
        EXPECT_EQ(barbell.GetFarthestPlate(), nullptr);
        EXPECT_EQ(barbell.GetRandomPlate(), nullptr);

        // Five plates are 3 right and 2 left; taking the right outer one leaves 2 and 2, the tie.
        barbell.Place(5);
        engine::SceneObject& rightOuter = PlateAt(barbell, false, 2);
        barbell.DetachPlate(rightOuter);
        EXPECT_EQ(barbell.GetFarthestPlate(), &PlateAt(barbell, false, 1)) << "two outer plates tie";

        barbell.DetachPlate(PlateAt(barbell, false, 1));
        EXPECT_EQ(barbell.GetFarthestPlate(), &PlateAt(barbell, true, 1));
    }
}

TEST_F(BarbellQueriesTest, ARandomPlateIsAnyPlateOnTheBar) {
    Barbell& barbell = SpawnBarbell();
    barbell.Place(4);
    std::set<engine::SceneObject*> drawn;
    for (int i = 0; i < 64; ++i) {
        engine::SceneObject* plate = barbell.GetRandomPlate();
        ASSERT_NE(plate, nullptr);
        ASSERT_TRUE(plate->GetTransform().Parent() == &Side(barbell, true) ||
                    plate->GetTransform().Parent() == &Side(barbell, false));
        drawn.insert(plate);
    }
    // With even draws, the chance of missing one of the 4 plates in 64 tries is about 4 in 100
    // million.
    EXPECT_EQ(drawn.size(), 4u);
}

TEST_F(BarbellQueriesTest, TorqueLeansTowardsTheHeavierSide) {
    Barbell& barbell = SpawnBarbell();
    EXPECT_EQ(barbell.GetTorquePower(), 0.0f);
    barbell.Place(10);
    // The higher index goes first, because removing plate 3 would move plate 4 down to index 3.
    // From 5 and 5 this gives (3 - 5) times the torque per plate.
    barbell.DetachPlate(PlateAt(barbell, true, 4));
    barbell.DetachPlate(PlateAt(barbell, true, 3));
    EXPECT_FLOAT_EQ(barbell.GetTorquePower(), -2.0f * TorquePerPlate) << "3 left, 5 right";

    for (int i = 4; i >= 2; --i) {
        barbell.DetachPlate(PlateAt(barbell, false, i));
    }
    EXPECT_FLOAT_EQ(barbell.GetTorquePower(), TorquePerPlate) << "3 left, 2 right";
}

}  // namespace
}  // namespace game
