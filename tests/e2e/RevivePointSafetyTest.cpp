// Every revive point of every shipped level, in the real game, headless: the heaviest character (the
// widest bar and the highest hands) dies just past the point, the failed window's revive raises it
// there, and with no finger on the screen it must come down on something that holds it and run on
// for a moment without dying again. A point that fails leaves a player who paid for the revive with
// a level that cannot be finished.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/character/CharacterCore.h"
#include "game/character/CharacterTuning.h"
#include "game/character/GroundDetection.h"
#include "game/character/RailDetection.h"
#include "game/course/Barbell.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/LevelManager.h"
#include "game/frame/TagName.h"
#include "game/scenes/GameHost.h"
#include "game/ui/play/FailedWindowHandler.h"
#include "tests/engine/platform/TempFolder.h"

namespace game {
namespace {

using engine::Vec3;

// The moment a revived player needs to put a finger down and take the run back.
constexpr double GraceSeconds = 1.0;
// Where a character that died right after the point lies.
constexpr float DeathPastPoint = 0.5f;
// Until the failed window is up, as a player would see it before pressing revive.
constexpr double FailedWindowSeconds = 1.5;
// Longer than any fall from the course into the abyss below it.
constexpr double FallLimitSeconds = 4.0;

std::vector<std::string> ShippedLevels() {
    std::ifstream file(std::filesystem::path(IRONSTACK_CONTENT_DIR) / "settings" / "LevelDatabase.json");
    const nlohmann::json database = nlohmann::json::parse(file);
    std::vector<std::string> names;
    for (const nlohmann::json& level : database.at("levelSettings")) {
        names.push_back(level.at("name").get<std::string>());
    }
    return names;
}

std::string Where(const Vec3& position) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
}

struct RevivePoint {
    std::string name;
    Vec3 position;
};

class RevivePointSafetyTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        GameHostOptions options;
        options.dataFolder = data.Path();
        options.level = GetParam();
        host.emplace(std::move(options));
        ASSERT_TRUE(host->RunUntil([] { return LevelManager::PlayerSpawned(); }, 10.0));
        engine::Runtime& runtime = host->Runtime();
        engine::SceneObject* player = runtime.FindWithTag(TagName::PLAYER);
        ASSERT_NE(player, nullptr);
        core = player->GetComponent<CharacterCore>();
        feet = player->GetComponentInChildren<GroundDetection>();
        rails = player->GetComponentInChildren<RailDetection>();
        // The skin, and with it the barbell, is bound when the character first runs its frame.
        ASSERT_TRUE(host->RunUntil([&] { return core->Barbell() != nullptr; }, 1.0));
        failedWindow = runtime.FindObjectOfType<FailedWindowHandler>();
        ASSERT_NE(failedWindow, nullptr);
        for (const engine::SceneObject* point : runtime.FindAllWithTag(TagName::REVIVE_POINT)) {
            points.push_back({point->Name(), point->GetTransform().Position()});
        }
        std::ranges::sort(points, {}, [](const RevivePoint& point) { return point.position.z; });
    }

    // What went wrong with a revive at the point, or nothing when the character came down on
    // something firm and lived through the grace time unsteered.
    std::optional<std::string> ReviveFault(const RevivePoint& point) {
        // The heaviest load at the death: the body, which grows only while alive, starts growing to
        // it and keeps on while it lies there.
        core->Barbell()->Place(CharacterTuning()->MuscleValueMax());
        core->GetTransform().SetPosition(point.position + Vec3{0.0f, 0.0f, DeathPastPoint});
        core->Death(Vec3{0.0f});
        host->RunFor(FailedWindowSeconds);
        failedWindow->OnClickDebugReviveButton();
        const Vec3 rose = core->GetTransform().Position();
        if (glm::distance(rose, point.position + Vec3{0.0f, CharacterCore::ReviveHeight, 0.0f}) > 1e-3f) {
            return fmt::format("the revive raised the character at {} instead", Where(rose));
        }

        bool landed = false;
        const double revivedAt = host->Runtime().GetTime().time;
        const bool diedAgain = host->RunUntil(
            [&] {
                landed = landed || feet->OnGround() || feet->OnBalanceBeam();
                return core->IsDead();
            },
            GraceSeconds);
        const Vec3 at = core->GetTransform().Position();
        if (diedAgain) {
            return fmt::format("killed again {:.2f} s after the revive at {}, {}",
                               host->Runtime().GetTime().time - revivedAt, Where(at), Footing());
        }
        if (!landed) {
            return fmt::format("nothing held it: still falling at {} after {} s", Where(at), GraceSeconds);
        }
        // A fall that began within the grace time may be a bump over a knocked-off plate or a step
        // down; it is a fault only where it ends in death.
        if (core->IsFalling() &&
            host->RunUntil([&] { return core->IsDead() || !core->IsFalling(); }, FallLimitSeconds) &&
            core->IsDead()) {
            return fmt::format("ran off what held it within {} s and fell to its death at {}", GraceSeconds,
                               Where(core->GetTransform().Position()));
        }
        return std::nullopt;
    }

    // What the character had under it in the last frame.
    std::string Footing() const {
        if (rails->OnRail()) {
            return fmt::format("its bar over {} rail(s)", rails->RidingRailCount());
        }
        if (feet->OnBalanceBeam()) {
            return "on a balance beam";
        }
        return feet->OnGround() ? "on the ground" : "in the air";
    }

    engine::testing::TempFolder data;
    std::optional<GameHost> host;
    CharacterCore* core = nullptr;
    const GroundDetection* feet = nullptr;
    const RailDetection* rails = nullptr;
    FailedWindowHandler* failedWindow = nullptr;
    std::vector<RevivePoint> points;
};

TEST_P(RevivePointSafetyTest, TheHeaviestCharacterRevivedAtEachPointLandsAndLivesAMomentUnsteered) {
    ASSERT_FALSE(points.empty()) << GetParam() << " has no revive point";
    InGameEvents::Trigger(GameEventType::LevelStart);
    for (const RevivePoint& point : points) {
        const std::optional<std::string> fault = ReviveFault(point);
        EXPECT_FALSE(fault.has_value()) << GetParam() << ", revive point \"" << point.name << "\" at "
                                        << Where(point.position) << ": " << fault.value_or("");
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, RevivePointSafetyTest, ::testing::ValuesIn(ShippedLevels()),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace game
