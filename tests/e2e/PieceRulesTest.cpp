// The rules of the course pieces as the real levels wire them. The autoplay bot plays each level
// in this process and keeps what the bar carried before and after every wall, choice door and
// plate-taking obstacle it passed; each record is held to the rule of its piece: a wall takes the
// count on its sign, a good door adds five plates (up to the bar's limit), a bad door takes five
// (down to none), and an obstacle takes the plates that reached into it and no others. A run told
// to fall off a balance beam falls in the first frame its lean passes the tuning's angle.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "app/autoplay/AutoplaySession.h"
#include "app/autoplay/PlateJournal.h"
#include "game/character/CharacterTuning.h"
#include "game/frame/TagName.h"
#include "game/scenes/GameHost.h"
#include "tests/engine/platform/TempFolder.h"

namespace game {
namespace {

using app::PassKind;
using app::PlatePass;

// What the rules say, written out here rather than taken from the code under test.
constexpr int DoorPlates = 5;
// Far more game time than any level takes the bot.
constexpr double PlayLimitSeconds = 240.0;

struct Playthrough {
    app::AutoplayOutcome outcome = app::AutoplayOutcome::Running;
    std::vector<PlatePass> passes;
    std::optional<app::BeamFall> fall;
    int muscleValueMax = 0;
    float nonequilibriumAngle = 0.0f;
};

const char* KindName(PassKind kind) {
    switch (kind) {
        case PassKind::Wall:
            return "wall";
        case PassKind::GoodDoor:
            return "good door";
        case PassKind::BadDoor:
            return "bad door";
        case PassKind::Obstacle:
            return "obstacle";
    }
    return "?";
}

std::string Describe(const PlatePass& pass) {
    return fmt::format("{} at z={:.1f}: {} -> {} plates (piece count {}{})", KindName(pass.kind), pass.z,
                       pass.platesBefore, pass.platesAfter, pass.pieceCount, pass.mixed ? ", mixed" : "");
}

struct BotOrders {
    // Past this z the bot runs to die rather than to clear the level.
    std::optional<float> fallFrom;
    bool takeBadDoors = false;
};

Playthrough Play(const std::string& level, uint64_t seed, const BotOrders& orders = {}) {
    engine::testing::TempFolder data;
    GameHostOptions options;
    options.dataFolder = data.Path();
    options.seed = seed;
    options.level = level;
    GameHost host(std::move(options));
    app::AutoplaySession session(host, seed, level);
    session.Finger().TakeBadDoors(orders.takeBadDoors);
    while (!session.Finished() && host.Runtime().GetTime().time < PlayLimitSeconds) {
        const engine::SceneObject* player = host.Runtime().FindWithTag(TagName::PLAYER);
        if (orders.fallFrom && player && player->GetTransform().Position().z > *orders.fallFrom) {
            session.Finger().SeekDeath(true);
            session.Finger().CreepOffBeams(true);
        }
        session.Step();
    }
    // The journal completes a frame's records as it looks at the next one.
    session.Step();
    Playthrough played{.outcome = session.Outcome(),
                       .passes = session.Finger().Journal().Passes(),
                       .fall = session.Finger().Journal().Fall()};
    if (const CharacterSetting* tuning = CharacterTuning()) {
        played.muscleValueMax = tuning->MuscleValueMax();
        played.nonequilibriumAngle = tuning->NonequilibriumAngle();
    }
    return played;
}

// The plates the rule of the piece leaves on the bar, for a record nothing else mixed into.
int PlatesByTheRule(const PlatePass& pass, int muscleValueMax) {
    switch (pass.kind) {
        case PassKind::Wall:
            return pass.platesBefore - pass.pieceCount;
        case PassKind::GoodDoor:
            return std::min(pass.platesBefore + DoorPlates, muscleValueMax);
        case PassKind::BadDoor:
            return std::max(pass.platesBefore - DoorPlates, 0);
        case PassKind::Obstacle:
            return pass.platesBefore - pass.pieceCount;
    }
    return -1;
}

// How many pieces of a kind the level file places, at any depth.
int PiecesInLevel(const std::string& level, const std::string& piece) {
    const nlohmann::json file = nlohmann::json::parse(engine::testing::ReadText(
        std::filesystem::path(IRONSTACK_CONTENT_DIR) / "levels" / (level + ".json")));
    int count = 0;
    const std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& objects) {
        for (const nlohmann::json& object : objects) {
            count += object.value("template", "") == piece ? 1 : 0;
            if (object.contains("children")) {
                visit(object["children"]);
            }
        }
    };
    visit(file["objects"]);
    return count;
}

int PassesOf(const Playthrough& played, std::initializer_list<PassKind> kinds) {
    return static_cast<int>(std::ranges::count_if(played.passes, [&](const PlatePass& pass) {
        return std::ranges::find(kinds, pass.kind) != kinds.end();
    }));
}

class PieceRulesTest : public ::testing::TestWithParam<const char*> {};

TEST_P(PieceRulesTest, EveryWallDoorAndObstacleTheBotPassesChangesTheBarByItsRule) {
    const Playthrough played = Play(GetParam(), 1);
    ASSERT_EQ(played.outcome, app::AutoplayOutcome::Clear);
    ASSERT_GT(played.muscleValueMax, 0);
    // Walls and door pairs stand across the whole track: the run meets each one once.
    EXPECT_EQ(PassesOf(played, {PassKind::Wall}), PiecesInLevel(GetParam(), "DestructibleWall"));
    EXPECT_EQ(PassesOf(played, {PassKind::GoodDoor, PassKind::BadDoor}),
              PiecesInLevel(GetParam(), "BinaryDoorPair"));
    for (const PlatePass& pass : played.passes) {
        SCOPED_TRACE(Describe(pass));
        if (pass.kind == PassKind::Wall) {
            // The bot cleared the level, so it broke every wall it met.
            EXPECT_GE(pass.platesBefore, pass.pieceCount);
        }
        if (!pass.mixed) {
            EXPECT_EQ(pass.platesAfter, PlatesByTheRule(pass, played.muscleValueMax));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, PieceRulesTest,
                         ::testing::Values("v3-Stage-1", "v3-Stage-2", "v3-Stage-3", "v3-Stage-4",
                                           "v3-Stage-5", "v3-Stage-6", "v3-Stage-7", "v3-Stage-8",
                                           "v3-Stage-9", "v3-Stage-10", "v3-Stage-11", "v3-Stage-12",
                                           "v3-Stage-13", "v3-Stage-14", "v3-Stage-15", "v3-Stage-16",
                                           "v3-Stage-17", "v3-Stage-18", "v3-Stage-19", "v3-Stage-20"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

// A bot that picks the bad door of every pair reads them all as a player would and runs through
// them: each takes five plates, or what is left.
TEST(PieceRulesBadDoorTest, EveryBadDoorTheBotIsSentThroughTakesFivePlates) {
    const Playthrough played = Play("v3-Stage-7", 1, {.fallFrom = std::nullopt, .takeBadDoors = true});
    ASSERT_GT(played.muscleValueMax, 0);
    EXPECT_EQ(PassesOf(played, {PassKind::BadDoor}), PiecesInLevel("v3-Stage-7", "BinaryDoorPair"));
    for (const PlatePass& pass : played.passes) {
        SCOPED_TRACE(Describe(pass));
        if (pass.kind == PassKind::BadDoor && !pass.mixed) {
            EXPECT_EQ(pass.platesAfter, PlatesByTheRule(pass, played.muscleValueMax));
        }
    }
}

// The lean, 0 to 360 degrees either way round, at which the body goes over.
bool PastTheFall(float lean, float angle) {
    return lean >= angle && lean <= 360.0f - angle;
}

TEST(PieceRulesBeamTest, ARunHeldToOneSideFallsOffTheBeamInTheFrameItsLeanPassesTheTuningsAngle) {
    // Past the rails, before the beam at z = 100.
    const Playthrough played = Play("v3-Stage-12", 1, {.fallFrom = 80.0f});
    ASSERT_EQ(played.outcome, app::AutoplayOutcome::Death);
    ASSERT_TRUE(played.fall.has_value());
    ASSERT_GT(played.nonequilibriumAngle, 0.0f);
    EXPECT_TRUE(PastTheFall(played.fall->lean, played.nonequilibriumAngle)) << played.fall->lean;
    EXPECT_FALSE(PastTheFall(played.fall->leanBefore, played.nonequilibriumAngle)) << played.fall->leanBefore;
}

}  // namespace
}  // namespace game
