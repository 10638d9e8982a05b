// The obstacle and mover pieces as level files give them: values they cannot use are refused at
// load with the file and the field's path.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <ostream>
#include <string>

#include "engine/platform/ContentError.h"
#include "game/frame/LevelFile.h"
#include "game/frame/PieceLibrary.h"
#include "game/scenes/GamePieces.h"

namespace game {
namespace {

// Puts the piece as the only child of a single root, so every refusal has to name a path starting
// at $.objects[0].children[0].
nlohmann::json LevelWith(const nlohmann::json& piece) {
    return {{"objects", {{{"name", "Level"}, {"children", {piece}}}}}};
}

// One value the named piece must refuse, either out of range or of the wrong type. It is given as
// the piece's only field, so no other given value can cause the refusal.
struct BadField {
    const char* piece;
    const char* field;
    nlohmann::json value;
};

// GoogleTest finds this overload through the argument's namespace and prints a failed case as, for
// example, Gear.rotateDirection = 2.
void PrintTo(const BadField& bad, std::ostream* out) {
    *out << bad.piece << "." << bad.field << " = " << bad.value.dump();
}

class ObstacleFieldTest : public ::testing::TestWithParam<BadField> {};

TEST_P(ObstacleFieldTest, IsRefusedWithTheFileAndItsPath) {
    const BadField& bad = GetParam();
    const nlohmann::json level = LevelWith({{"template", bad.piece}, {"fields", {{bad.field, bad.value}}}});
    try {
        LevelFile::Read(level, "Stage.json", GamePieces());
        FAIL() << "accepted";
    } catch (const engine::ContentError& error) {
        EXPECT_EQ(error.File(), "Stage.json");
        EXPECT_THAT(error.Path(),
                    ::testing::StartsWith(std::string("$.objects[0].children[0].fields.") + bad.field));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, ObstacleFieldTest,
    ::testing::Values(BadField{"Gear", "rotateDirection", 2}, BadField{"Gear", "rotateDuration360", 0.0f},
                      BadField{"Plank", "rotateDirection", "Left"}, BadField{"Plank", "length", -1.0f},
                      BadField{"WallLift", "wallDefaultPos", -1}, BadField{"WallLift", "moveDuration", 0.0f},
                      BadField{"WallLift", "moveInterval", -0.5f},
                      BadField{"ObstacleCube", "size", nlohmann::json::array({1, 0, 1})},
                      BadField{"MagnetBlock", "strength", 3}, BadField{"RotationGround", "radius", "big"}));

}  // namespace
}  // namespace game
