// The end-run hint: the volume before the goal line tells the HUD to show it, and every shipped
// level carries one where the player reads it on the way into the end run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "game/frame/GameEventType.h"
#include "game/frame/LevelFile.h"
#include "game/frame/PieceLibrary.h"
#include "game/scenes/GamePieces.h"
#include "tests/game/finale/EndRunFixture.h"

namespace game {
namespace {

using testing::EndRunFixture;

class EndRunHintTest : public EndRunFixture {};

TEST_F(EndRunHintTest, RunningThroughTheVolumeAsksForTheHintOnceBeforeTheGoal) {
    StartFinale(nlohmann::json::array(
                    {{{"template", "JustBeforeGoalTrigger"}, {"position", {0.0f, 0.0f, GoalZ - 4.0f}}}}),
                10);
    RunToTheGoal();

    EXPECT_EQ(log.Count(GameEventType::ShouldShowEndGameOnboardingText), 1);
    const auto hint = std::ranges::find(log.events, GameEventType::ShouldShowEndGameOnboardingText);
    const auto goal = std::ranges::find(log.events, GameEventType::PlayerReachGoal);
    EXPECT_LT(hint, goal);
}

// The z of every piece of the given kind in a level file, in world space along the course.
void CollectPieces(const std::vector<LevelFile::Object>& objects, const std::string& piece, float parentZ,
                   std::vector<const LevelFile::Object*>& found, std::vector<float>& zs) {
    for (const LevelFile::Object& object : objects) {
        const float z = parentZ + object.position.z;
        if (object.piece && object.piece->Name() == piece) {
            found.push_back(&object);
            zs.push_back(z);
        }
        CollectPieces(object.children, piece, z, found, zs);
    }
}

std::vector<float> PieceZs(const LevelFile& level, const std::string& piece,
                           std::vector<const LevelFile::Object*>* objects = nullptr) {
    std::vector<const LevelFile::Object*> found;
    std::vector<float> zs;
    CollectPieces(level.Objects(), piece, 0.0f, found, zs);
    if (objects) {
        *objects = found;
    }
    return zs;
}

TEST(ShippedLevelsHintTest, EveryLevelWithAGoalLineShowsTheHintAfterTheFightAndBeforeTheGoal) {
    // Close enough to the goal to be about the end run, far enough to be read before it starts.
    constexpr float MaxLead = 15.0f;
    int checked = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(IRONSTACK_CONTENT_DIR) / "levels")) {
        SCOPED_TRACE(entry.path().filename().string());
        const LevelFile level = LevelFile::Load(entry.path(), GamePieces());
        const std::vector<float> goals = PieceZs(level, "GoalLine");
        if (goals.empty()) {
            continue;
        }
        ASSERT_EQ(goals.size(), 1u);
        const float goal = goals.front();
        std::vector<const LevelFile::Object*> areas;
        const std::vector<float> fights = PieceZs(level, "FightPhaseArea", &areas);
        float fightEnd = goal - MaxLead;
        for (size_t index = 0; index < areas.size(); ++index) {
            fightEnd = std::max(fightEnd, fights[index] + areas[index]->fields.GetFloat("length"));
        }
        const std::vector<float> hints = PieceZs(level, "JustBeforeGoalTrigger");
        ASSERT_EQ(hints.size(), 1u) << "the level has no end-run hint before its goal line";
        EXPECT_LT(hints.front(), goal);
        EXPECT_GT(hints.front(), fightEnd);
        ++checked;
    }
    EXPECT_GE(checked, 20);
}

}  // namespace
}  // namespace game
