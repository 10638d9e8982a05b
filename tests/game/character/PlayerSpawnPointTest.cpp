// The spawn point creates the character of the build mode where it stands, facing its way, below
// its own parent, and only then announces it; the main scene holds one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/frame/GameEventType.h"
#include "tests/game/character/CharacterFixture.h"
#include "tests/game/flow/TestGame.h"

namespace game {
namespace {

using testing::CharacterFixture;

struct ModeCase {
    bool adCreativeMode;
    const char* character;
};

class PlayerSpawnPointTest : public CharacterFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(PlayerSpawnPointTest, CreatesTheModesCharacterAtThePointFacingItsForwardThenAnnouncesIt) {
    Start(nlohmann::json::array(), {.adCreativeMode = GetParam().adCreativeMode});
    engine::SceneObject& stage = main->CreateObject("Stage");
    stage.GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    engine::Transform& point = runtime->FindWithTag(TagName::PLAYER_SPAWN_POINT)->GetTransform();
    point.SetParent(&stage.GetTransform());
    point.SetLocalPosition({1.0f, 2.0f, 3.0f});
    point.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});

    InGameEvents::Trigger(GameEventType::StageLoaded);
    engine::SceneObject* player = runtime->FindWithTag(TagName::PLAYER);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Name(), GetParam().character);
    engine::Transform& character = player->GetTransform();
    EXPECT_EQ(character.Parent(), &stage.GetTransform());
    EXPECT_NEAR(glm::distance(character.Position(), engine::Vec3(1.0f, 2.0f, 8.0f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(character.Forward(), engine::Vec3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(character.Up(), engine::Vec3(0.0f, 1.0f, 0.0f)), 0.0f, 1e-5f);

    // The skin and its plates follow when the character first runs, after the announcement.
    runtime->Step();
    std::vector<GameEventType> flow;
    std::ranges::copy_if(log.events, std::back_inserter(flow), [](GameEventType event) {
        return event == GameEventType::StageLoaded || event == GameEventType::PlayerSpawned ||
               event == GameEventType::CharSkinLoaded;
    });
    EXPECT_THAT(flow, ::testing::ElementsAre(GameEventType::StageLoaded, GameEventType::PlayerSpawned,
                                             GameEventType::CharSkinLoaded));
    EXPECT_EQ(runtime->FindAllWithTag(TagName::PLAYER).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Modes, PlayerSpawnPointTest,
                         ::testing::Values(ModeCase{false, "Character"}, ModeCase{true, "CharacterFB"}));

// Runs the whole game with one level instead of the fixture's hand-made stage, to show that the
// main scene brings its own spawn point.
TEST(PlayerSpawnPointInMainTest, TheLoadedLevelGetsItsCharacterFromMain) {
    testing::TestGame game;
    game.UseLevels({"Level0"});
    engine::Runtime& runtime = game.Start().Runtime();
    ASSERT_TRUE(game.RunUntilStageLoaded());
    runtime.Step();
    const std::vector<engine::SceneObject*> players = runtime.FindAllWithTag(TagName::PLAYER);
    // An assert, because the lines below take the front element.
    ASSERT_EQ(players.size(), 1u);
    // The character must belong to the active scene.
    EXPECT_EQ(&players.front()->GetScene(), runtime.Scenes().ActiveScene());
    const CharacterCore* core = players.front()->GetComponent<CharacterCore>();
    ASSERT_NE(core, nullptr);
    EXPECT_TRUE(core->HasBarbell());
}

}  // namespace
}  // namespace game
