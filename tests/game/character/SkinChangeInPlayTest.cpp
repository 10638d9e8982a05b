// Wearing another skin while the level runs: the character, the bar in its hand and every plate
// on that bar show the chosen skin at once, and the run goes on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/course/Barbell.h"
#include "game/frame/GameEventType.h"
#include "tests/game/character/CharacterFixture.h"
#include "tests/game/support/ShownSkinModels.h"

namespace game {
namespace {

using testing::CharacterFixture;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::SizeIs;

using testing::Shown;

class SkinChangeInPlayTest : public CharacterFixture {
protected:
    void StartCourse() { Start(nlohmann::json::array({Ground(-5.0f, 200.0f), Pickup(6.0f, 4)})); }
    // Runs until the character has picked up the plates on the way.
    void RunWithPlates() {
        Spawn();
        BeginRun();
        ASSERT_TRUE(RunUntil([&] { return Position().z > 10.0f; }));
    }
    std::vector<std::string> Figure() { return Shown(*core->GetTransform().Find("CharModels")); }
    std::vector<std::string> Bar() { return Shown(*core->Barbell()->GetTransform().Find("Bar")); }
    // What each plate on the bar in the hand shows.
    std::vector<std::vector<std::string>> Plates() {
        std::vector<std::vector<std::string>> plates;
        for (const char* side : {"LeftPlates", "RightPlates"}) {
            for (const engine::Transform* plate : core->Barbell()->GetTransform().Find(side)->Children()) {
                plates.push_back(Shown(*plate->Find("Models")));
            }
        }
        return plates;
    }
};

TEST_F(SkinChangeInPlayTest, ABarbellSkinChosenMidRunReDressesTheBarAndEveryPlateOnIt) {
    StartCourse();
    RunWithPlates();
    const size_t plates = static_cast<size_t>(core->Barbell()->GetCurrentPlateCount());
    ASSERT_GT(plates, 4u) << "the pickup is on the bar";

    Save().CurrentBarbellSkinRarity = SkinRarity::Epic;
    Save().CurrentBarbellSkinIndex = 0;
    InGameEvents::Trigger(GameEventType::BarbellSkinChanged);
    EXPECT_THAT(Bar(), ElementsAre("Epic/BarbellSkin_Epic_0"));
    EXPECT_THAT(Plates(), SizeIs(plates));
    EXPECT_THAT(Plates(), Each(ElementsAre("Epic/PlateSkin_Epic_0")));

    const float z = Position().z;
    RunFor(0.5);
    EXPECT_GT(Position().z, z + 1.0f) << "the run goes on";
    EXPECT_EQ(static_cast<size_t>(core->Barbell()->GetCurrentPlateCount()), plates);
}

TEST_F(SkinChangeInPlayTest, ACharacterSkinChosenMidRunShowsThatFigureWithTheWornBarbellSkin) {
    StartCourse();
    Save().CurrentBarbellSkinRarity = SkinRarity::Rare;
    Save().CurrentBarbellSkinIndex = 1;
    RunWithPlates();

    Save().CurrentCharSkinRarity = SkinRarity::Epic;
    Save().CurrentCharSkinIndex = 0;
    InGameEvents::Trigger(GameEventType::CharSkinChanged);
    EXPECT_THAT(Figure(), ElementsAre("Epic/CharacterSkin_Epic_0"));
    EXPECT_THAT(Bar(), ElementsAre("Rare/BarbellSkin_Rare_1")) << "the new figure's bar";
    EXPECT_THAT(Plates(), Each(ElementsAre("Rare/PlateSkin_Rare_1")));

    const float z = Position().z;
    RunFor(0.5);
    EXPECT_GT(Position().z, z + 1.0f) << "the run goes on";
}

}  // namespace
}  // namespace game
