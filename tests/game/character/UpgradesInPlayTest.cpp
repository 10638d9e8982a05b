// What the home screen's upgrades do to the run: each horizontal-move-speed level steers farther
// for the same drag, on the ground and in the air, and the maximum weight of a watched video
// survives a start weight bought after it.
#include <gtest/gtest.h>

#include <vector>

#include "game/character/CharacterMuscleModifier.h"
#include "game/course/Barbell.h"
#include "game/frame/GameEventType.h"
#include "tests/game/character/CharacterFixture.h"

namespace game {
namespace {

using engine::Vec2;
using testing::CharacterFixture;

// Pixels of drag per world unit at speed level 1 on a 1080-pixel-wide screen: 1080 divided by
// hMoveSpeedOnGround (8) and by hMoveSpeedOnFalling (5) of the CharacterSetting asset.
constexpr float GroundPixelsPerUnit = 135.0f;
constexpr float AirPixelsPerUnit = 216.0f;
// From the CharacterSetting asset.
constexpr int DefaultPlates = 4;
constexpr int MostPlates = 40;

class UpgradesInPlayTest : public CharacterFixture {
protected:
    // A gain of a tenth per speed level over the game's ten speed prices: level 11 steers twice as far.
    void UseSpeedGainOfATenth() {
        const std::filesystem::path file = Settings() / "IncrementalsSetting.json";
        nlohmann::json asset = nlohmann::json::parse(engine::testing::ReadText(file));
        asset["horizontalMoveSpeedGainPerLevel"] = 0.1;
        engine::testing::WriteText(file, asset.dump(4));
    }
    // A press in the middle of the screen dragged sideways over a few frames, then held still.
    void Drag(float pixels) {
        script->Press(Middle).MoveTo(Middle + Vec2{pixels, 0.0f}, 8).Hold(4);
        RunFor(14.0 / 60.0);
        script->Release();
        runtime->Step();
    }
    int Plates() { return core->Barbell()->GetCurrentPlateCount(); }
};

struct SpeedLevelCase {
    int32_t level;
    // How far a drag worth one unit at level 1 carries the character.
    float distance;
};

TEST_F(UpgradesInPlayTest, EachSpeedLevelSteersFartherForTheSameDragOnTheGroundAndInTheAir) {
    UseSpeedGainOfATenth();
    const std::vector<SpeedLevelCase> cases = {
        {1, 1.0f},
        {2, 1.1f},
        {6, 1.5f},
        {11, 2.0f},
        // A level past the prices (set in memory, as a debug tool may) steers as the top level.
        {40, 2.0f},
    };
    for (const SpeedLevelCase& c : cases) {
        SCOPED_TRACE(c.level);
        // Each level plays a new game.
        Start(nlohmann::json::array({Ground(-5.0f, 12.0f)}));
        Save().CurrentLevelOfHorizontalMoveSpeed = c.level;
        Spawn();
        BeginRun();
        runtime->Step();

        Drag(GroundPixelsPerUnit);
        EXPECT_NEAR(Position().x, c.distance, 1e-3f);

        ASSERT_TRUE(RunUntil([&] { return core->IsFalling(); }, 3.0));
        const float x = Position().x;
        Drag(-AirPixelsPerUnit);
        EXPECT_NEAR(Position().x - x, -c.distance, 1e-3f);
    }
}

TEST_F(UpgradesInPlayTest, StartWeightBoughtAfterTheMaxWeightVideoKeepsTheLargerLoad) {
    Start(nlohmann::json::array({Ground(-5.0f, 80.0f)}));
    Spawn();
    ASSERT_EQ(Plates(), DefaultPlates);

    // Without the video every level of start weight sets the load, down as well as up.
    Save().CurrentLevelOfDefaultWeight = 3;
    InGameEvents::Trigger(GameEventType::DefaultWeightUpgraded);
    EXPECT_EQ(Plates(), DefaultPlates + 2);
    Save().CurrentLevelOfDefaultWeight = 2;
    InGameEvents::Trigger(GameEventType::DefaultWeightUpgraded);
    EXPECT_EQ(Plates(), DefaultPlates + 1);

    InGameEvents::Trigger(GameEventType::MaxWeightRVCompleted);
    ASSERT_EQ(Plates(), MostPlates);
    Save().CurrentLevelOfDefaultWeight = 3;
    InGameEvents::Trigger(GameEventType::DefaultWeightUpgraded);
    EXPECT_EQ(Plates(), MostPlates) << "the bought level is smaller than the reward";
    EXPECT_EQ(core->MuscleModifier()->MuscleValue(), MostPlates);

    // The reward goes with the character to the bar of another skin.
    Save().CurrentCharSkinRarity = SkinRarity::Rare;
    InGameEvents::Trigger(GameEventType::CharSkinChanged);
    EXPECT_EQ(Plates(), MostPlates);
}

}  // namespace
}  // namespace game
