// The magnet block met by the real character: the plates that reach into it are pulled off, end
// at the magnet point a quarter of a second after their contact and stay there, held by the block.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/RigidBody.h"
#include "game/course/ObstacleMagnet.h"
#include "game/frame/GameEventType.h"
#include "tests/game/course/ObstacleFixture.h"

namespace game {
namespace {

class ObstacleMagnetTest : public testing::ObstacleFixture {};

TEST_F(ObstacleMagnetTest, CaughtPlatesEndAtTheMagnetPointAQuarterSecondAfterContactAndStay) {
    StartRunner();
    // On the right, its pull reaching 2.3 in from the block's origin: up to between plates 2 and 3.
    engine::SceneObject& magnet = PlacePiece(
        {{"template", "MagnetBlock"}, {"position", {BetweenPlates(false, 2) + 2.3f, 0.0f, PieceZ}}});
    const engine::Vec3 point = magnet.GetTransform().Find("Magnet")->Position();
    engine::SceneObject& outermost = *rightPlates.back();
    BeginRun();

    // The frame of the contact: the plate changes hands while the physics step reports it.
    double contactFrameStart = 0.0;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (outermost.GetTransform().Parent() != &magnet.GetTransform()) {
                contactFrameStart = runtime->GetTime().time;
                return false;
            }
            return true;
        },
        5.0));
    const auto runTo = [&](double sinceContact) {
        while (runtime->GetTime().time - contactFrameStart < sinceContact - 1e-9) {
            runtime->Step();
        }
    };
    runTo(0.2);
    EXPECT_GT(glm::distance(outermost.GetTransform().Position(), point), 0.01f) << "still on its way";
    runTo(ObstacleMagnet::PullSeconds);
    EXPECT_LT(glm::distance(outermost.GetTransform().Position(), point), 1e-4f);

    ASSERT_TRUE(RunUntil([&] { return Position().z > PieceZ + 6.0f; })) << "the magnet never holds it up";
    for (size_t i = 0; i < rightPlates.size(); ++i) {
        SCOPED_TRACE("right plate " + std::to_string(i));
        const engine::SceneObject& plate = *rightPlates[i];
        if (i < 3) {
            EXPECT_TRUE(OnBar(plate));
            continue;
        }
        EXPECT_EQ(plate.GetTransform().Parent(), &magnet.GetTransform());
        EXPECT_EQ(plate.Tag(), TagName::REMOVED_WEIGHT_PLATE);
        EXPECT_TRUE(plate.GetComponent<engine::RigidBody>()->IsKinematic()) << "it sticks, it does not fall";
        EXPECT_LT(glm::distance(plate.GetTransform().Position(), point), 1e-4f);
    }
    for (const engine::SceneObject* plate : leftPlates) {
        EXPECT_TRUE(OnBar(*plate));
    }
    EXPECT_EQ(core->Barbell()->GetCurrentPlateCount(), 2 * PlatesPerSide - 2);
    EXPECT_EQ(log.Count(GameEventType::PlateCountChanged), 2);
    EXPECT_EQ(LightPulses(), 2);
    EXPECT_EQ(log.Count(GameEventType::PlayerDeath), 0);
}

}  // namespace
}  // namespace game
