// Coins and diamonds in small courses that the character runs through with real physics: what each
// pick counts and leaves behind, what the magnet draws in, and what a level file may ask of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/SphereCollider.h"
#include "engine/platform/ContentError.h"
#include "engine/render/ParticleEffect.h"
#include "game/course/CoinController.h"
#include "game/course/Diamond.h"
#include "game/frame/GameEventType.h"
#include "game/scenes/GamePieces.h"
#include "tests/game/character/CharacterFixture.h"

namespace game {
namespace {

using engine::HapticKind;
using engine::Vec3;
using testing::CharacterFixture;

// The intensity of a medium impact pulse.
constexpr float MediumImpact = 0.6f;

// Builds one entry of a level file. With no fields given the entry carries an empty object, which
// leaves the piece to its defaults or, where a field is required, to an error.
nlohmann::json Piece(const char* name, const Vec3& position,
                     nlohmann::json fields = nlohmann::json::object()) {
    return {{"template", name}, {"position", {position.x, position.y, position.z}}, {"fields", fields}};
}

class CoinPickupTest : public CharacterFixture {
protected:
    // The ground goes in first and the pieces follow as its siblings. On return the character is
    // already running, so a test must take its starting values before it steps the runtime.
    void StartRunning(const nlohmann::json& pieces) {
        nlohmann::json course = nlohmann::json::array({Ground(-5.0f, 80.0f)});
        course.insert(course.end(), pieces.begin(), pieces.end());
        Start(course);
        Spawn();
        BeginRun();
    }
    int Picked() const { return log.Count(GameEventType::CoinPicked); }
    std::vector<CoinController*> Coins() const { return runtime->FindObjectsOfType<CoinController>(true); }
    std::vector<Diamond*> Diamonds() const { return runtime->FindObjectsOfType<Diamond>(true); }
};

TEST_F(CoinPickupTest, TenCoinsAndThreeDiamondsOnTheLineCountThirteenPicksEachTakenOnce) {
    // Ten coins 1.5 units apart span 13.5 units, which keeps the row clear of the first diamond at
    // z 22. The last two diamonds lie slightly to either side of the line, still within the
    // runner's reach.
    StartRunning({Piece("CoinRow", {0.0f, 0.0f, 5.0f}, {{"count", 10}, {"spacing", 1.5f}}),
                  Piece("Diamond", {0.0f, 0.0f, 22.0f}), Piece("Diamond", {0.3f, 0.0f, 25.0f}),
                  Piece("Diamond", {-0.3f, 0.0f, 28.0f})});
    // Checks that the row really became ten coins, so that the count of picks below rests on known
    // numbers.
    ASSERT_EQ(Coins().size(), 10u);
    ASSERT_EQ(Diamonds().size(), 3u);
    // Pulses from before the run would spoil the count, so the test compares with this starting
    // value.
    const int mediumBefore = PulsesOf(HapticKind::Impact, MediumImpact);

    ASSERT_TRUE(RunUntil([&] { return Position().z > 32.0f; }));
    // Gives the last pieces taken time to finish leaving the level.
    RunFor(0.5);

    // The body and the wider reach of the character both meet every piece, often in one step.
    EXPECT_EQ(Picked(), 13);
    EXPECT_TRUE(Coins().empty()) << "a taken coin goes away";
    for (const Diamond* diamond : Diamonds()) {
        EXPECT_TRUE(diamond->IsCollected());
        // Hiding the model and switching off the collider are separate steps. Without the second,
        // an unseen diamond could still be touched.
        EXPECT_FALSE(diamond->GetTransform().Find("Model")->GetSceneObject().ActiveSelf());
        EXPECT_FALSE(diamond->GetSceneObject().GetComponent<engine::SphereCollider>()->Enabled());
    }
    EXPECT_EQ(Diamonds().size(), 3u) << "a collected diamond stays in the level, hidden";
    EXPECT_EQ(PulsesOf(HapticKind::Impact, MediumImpact) - mediumBefore, 3) << "diamonds only";
    EXPECT_EQ(Save().StoredCoin, 0) << "nothing is paid at pickup time";
}

TEST_F(CoinPickupTest, ATakenCoinRisesForAMomentThenLeavesItsBurstWhereItsMeshWas) {
    // The coin sits in a named group so that the test can tell later where its burst was attached.
    StartRunning({{{"name", "Coins"}, {"children", {Piece("Coin", {0.0f, 0.0f, 4.0f})}}}});
    CoinController* coin = Coins().front();
    const engine::Transform* group = coin->GetTransform().Parent();
    engine::Transform& mesh = *coin->GetTransform().Find("CoinMesh");
    // The group and the resting height are read now, since the coin and its mesh are gone by the
    // time they are compared.
    const float restY = mesh.Position().y;

    ASSERT_TRUE(RunUntil([&] { return Picked() == 1; }));
    EXPECT_FALSE(coin->Collider()->Enabled()) << "off at once, before anything else can meet it";
    // Half of the 0.3 s rise. Over a rise of 2 units an out-circular curve is at about 1.73 by
    // then, while an even rise would be at just 1.0 and fail.
    RunFor(0.15);
    EXPECT_GT(mesh.Position().y, restY + 1.0f) << "out-circular: most of the rise comes early";
    EXPECT_EQ(Coins().size(), 1u);

    // Brings the time since the pick to 0.4 s, past the end of the rise.
    RunFor(0.25);
    EXPECT_TRUE(Coins().empty());
    std::vector<engine::ParticleEffect*> bursts;
    for (engine::ParticleEffect* effect : runtime->FindObjectsOfType<engine::ParticleEffect>()) {
        // Other effects may be in the scene, so the burst is picked out by name.
        if (effect->GetSceneObject().Name() == "CoinPickedEffect") {
            bursts.push_back(effect);
        }
    }
    ASSERT_EQ(bursts.size(), 1u);
    const engine::Transform& burst = bursts.front()->GetTransform();
    // The burst hangs on the coin's parent, not on the coin, so it outlives the coin that left it.
    EXPECT_EQ(burst.Parent(), group);
    EXPECT_NEAR(burst.Position().y, restY + 2.0f, 1e-3f);
    EXPECT_NEAR(burst.Position().z, 4.0f, 1e-3f);
    EXPECT_GT(bursts.front()->ParticleCount(), 0);
    EXPECT_EQ(Picked(), 1);
}

TEST_F(CoinPickupTest, TheMagnetDrawsADiamondFromTheSideUntilTheBodyTakesItButLeavesCoinsAlone) {
    // Both lie 3 units off the runner's line: out of its reach, within the magnet's.
    StartRunning({Piece("ItemMagnet", {0.0f, 0.0f, 3.0f}), Piece("Diamond", {3.0f, 0.0f, 16.0f}),
                  Piece("Coin", {-3.0f, 0.0f, 16.0f}), Piece("Coin", {3.0f, 0.0f, 40.0f})});
    Diamond& diamond = *Diamonds().front();
    const engine::Transform& area = *core->GetTransform().Find("MagneticArea");

    // Waits for the magnet to take hold, so the starting place below is read before the diamond
    // has come far.
    ASSERT_TRUE(RunUntil([&] { return diamond.AttractOwner() != nullptr; }));
    EXPECT_EQ(diamond.AttractOwner(), &area);
    EXPECT_TRUE(diamond.IsAttracted());
    const float startX = diamond.GetTransform().Position().x;
    ASSERT_TRUE(RunUntil([&] { return diamond.IsCollected(); }, 2.0));
    // Checked along x, across the track: the runner's own progress in z cannot account for a move
    // of more than one unit here.
    EXPECT_LT(diamond.GetTransform().Position().x, startX - 1.0f) << "it came to the character";

    // Stopped at once, out of sight, and no longer drawn.
    const Vec3 collectedAt = diamond.GetTransform().Position();
    // The runner moves on meanwhile, so a diamond still being drawn would follow it. The exact
    // comparison after this catches even a small move.
    RunFor(0.5);
    EXPECT_EQ(diamond.GetTransform().Position(), collectedAt);
    EXPECT_EQ(diamond.AttractOwner(), nullptr);
    EXPECT_FALSE(diamond.IsAttracted());
    EXPECT_FALSE(diamond.GetTransform().Find("Model")->GetSceneObject().ActiveSelf());

    // Runs past the second coin at z 40, which lies on the same side as the diamond did, so the
    // side cannot explain why coins stay.
    ASSERT_TRUE(RunUntil([&] { return Position().z > 44.0f; }, 5.0));
    EXPECT_EQ(Picked(), 1) << "the magnet draws diamonds, never coins";
    EXPECT_EQ(Coins().size(), 2u);
}

TEST_F(CoinPickupTest, ALevelFileGetsAClearErrorForAFieldOutOfRange) {
    struct Case {
        nlohmann::json piece;
        const char* field;
    };
    const std::vector<Case> cases = {
        {Piece("CoinRow", {}, {{"count", 0}}), "count"},
        {Piece("CoinRow", {}, {{"count", 51}}), "count"},
        {Piece("CoinRow", {}), "count"},
        {Piece("CoinRow", {}, {{"count", 3}, {"spacing", 0.0f}}), "spacing"},
        {Piece("Coin", {}, {{"value", 2}}), "value"},
        {Piece("Diamond", {}, {{"attractSpeed", -1.0f}}), "attractSpeed"},
        {Piece("CoinChest", {}, {{"spawnCount", 0}}), "spawnCount"},
        {Piece("CoinChest", {}, {{"openDistance", "far"}}), "openDistance"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.piece.dump());
        const nlohmann::json level = {{"objects", {{{"name", "Level"}, {"children", {bad.piece}}}}}};
        try {
            LevelFile::Read(level, "Coins.json", GamePieces());
            ADD_FAILURE() << "accepted";
        } catch (const engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find("Coins.json"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(bad.field), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace game
