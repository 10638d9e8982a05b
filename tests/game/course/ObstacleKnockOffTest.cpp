// The knock-off obstacles met by the real character running through a small course: each pass
// costs exactly the plates that reach into the obstacle, every plate once, and the character runs
// on unharmed.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/physics/RigidBody.h"
#include "game/frame/GameEventType.h"
#include "tests/game/course/ObstacleFixture.h"

namespace game {
namespace {

using testing::ObstacleFixture;

struct PassCase {
    const char* name;
    // The piece, given the world x halfway between plates `inner` and `inner + 1` of one side.
    bool faceOnLeft;
    int inner;
    std::function<nlohmann::json(float face)> piece;
    // The first plate (from the bar's centre) of each side that goes; PlatesPerSide keeps them all.
    int leftFrom;
    int rightFrom;
};

void PrintTo(const PassCase& pass, std::ostream* out) {
    *out << pass.name;
}

class ObstacleKnockOffTest : public ObstacleFixture, public ::testing::WithParamInterface<PassCase> {};

TEST_P(ObstacleKnockOffTest, APassCostsExactlyThePlatesThatReachIntoTheObstacle) {
    StartRunner();
    PlacePiece(GetParam().piece(BetweenPlates(GetParam().faceOnLeft, GetParam().inner)));
    const float barHeight = core->Barbell()->GetTransform().Position().y;
    BeginRun();
    ASSERT_TRUE(RunUntil([&] { return Position().z > PieceZ + 6.0f; })) << "the obstacle never holds it up";
    RunFor(1.0);

    int removed = 0;
    for (const bool left : {true, false}) {
        const std::vector<engine::SceneObject*>& plates = left ? leftPlates : rightPlates;
        const int from = left ? GetParam().leftFrom : GetParam().rightFrom;
        for (int i = 0; i < PlatesPerSide; ++i) {
            SCOPED_TRACE((left ? "left plate " : "right plate ") + std::to_string(i));
            const engine::SceneObject& plate = *plates[static_cast<size_t>(i)];
            if (i < from) {
                EXPECT_TRUE(OnBar(plate));
                continue;
            }
            ++removed;
            EXPECT_EQ(plate.Tag(), TagName::REMOVED_WEIGHT_PLATE);
            EXPECT_EQ(plate.GetTransform().Parent(), nullptr);
            EXPECT_FALSE(plate.GetComponent<engine::RigidBody>()->IsKinematic());
            EXPECT_LT(plate.GetTransform().Position().y, barHeight - 1.0f) << "it fell";
        }
    }
    EXPECT_EQ(core->Barbell()->GetCurrentPlateCount(), 2 * PlatesPerSide - removed);
    EXPECT_EQ(log.Count(GameEventType::PlateCountChanged), removed);
    EXPECT_EQ(LightPulses(), removed) << "one knock per plate, never a second for a plate already off";
    EXPECT_EQ(log.Count(GameEventType::PlayerDeath), 0);
}

nlohmann::json At(const char* piece, float x, float yaw, const nlohmann::json& fields) {
    return {{"template", piece},
            {"position", {x, 0.0f, ObstacleFixture::PieceZ}},
            {"rotation", {0.0f, yaw, 0.0f}},
            {"fields", fields}};
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, ObstacleKnockOffTest,
    ::testing::Values(
        // A block on the right whose inner face lies between the third and fourth plates.
        PassCase{"CubeOnTheRight", false, 2,
                 [](float face) {
                     return At("ObstacleCube", face + 0.6f, 0.0f, {{"size", {1.2f, 4.0f, 1.2f}}});
                 },
                 5, 3},
        // The same block over a low one lying on the ground: the plates knocked off fall through the
        // low one, which must leave them alone.
        PassCase{"CubeOverAnotherCube", false, 2,
                 [](float face) {
                     return nlohmann::json{
                         {"name", "Pair"},
                         {"children",
                          {At("ObstacleCube", face + 0.6f, 0.0f, {{"size", {1.2f, 4.0f, 1.2f}}}),
                           {{"template", "ObstacleCube"},
                            {"position", {face + 0.6f, 0.0f, ObstacleFixture::PieceZ + 4.0f}},
                            {"fields", {{"size", {1.2f, 1.0f, 10.0f}}}}}}}};
                 },
                 5, 3},
        // A gear turned to stand on the left, 0.3 thick: it reaches only the outermost plate.
        PassCase{"GearOnTheLeft", true, 3,
                 [](float face) {
                     return At("Gear", face - 0.15f, 180.0f, {{"rotateDirection", 0}});
                 },
                 4, 5},
        // A plank lying across the track at the bar's height, turning too slowly to matter.
        PassCase{"PlankAcrossTheTrack", false, 0,
                 [](float) {
                     return At("Plank", 0.0f, 0.0f, {{"length", 8.0f}, {"rotateDuration360", 600.0f}});
                 },
                 0, 0},
        // A wall that is still low when the character comes: every plate is scraped off.
        PassCase{"WallLiftDown", false, 0,
                 [](float) {
                     return At("WallLift", 0.0f, 0.0f, {{"wallDefaultPos", 1}, {"moveDuration", 60.0f}});
                 },
                 0, 0},
        // The same wall while it is up: the bar passes under it whole.
        PassCase{"WallLiftUp", false, 0,
                 [](float) {
                     return At("WallLift", 0.0f, 0.0f, {{"wallDefaultPos", 0}, {"moveDuration", 60.0f}});
                 },
                 5, 5}),
    [](const ::testing::TestParamInfo<PassCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
