#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Trail.h"
#include "game/course/Barbell.h"
#include "game/course/BarbellBarSkinSwitcher.h"
#include "game/course/WeightPlate.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/SkinSetting.h"
#include "tests/game/course/BarbellFixture.h"
#include "tests/game/support/ShownSkinModels.h"

namespace game {
namespace {

using testing::Shown;

class BarbellSkinTest : public testing::BarbellFixture {
protected:
    // Must stay declared before bar, whose initializer searches this barbell's children. The
    // constructor body places the plates after both references are bound.
    Barbell& barbell = SpawnBarbell();
    const engine::Transform& bar = *barbell.GetTransform().Find("Bar");

    // Three plates make 2 on the right and 1 on the left, so both sides have a plate to check.
    BarbellSkinTest() { barbell.Place(3); }

    // Lists the left side's plates before the right's, so front() is the innermost left plate. The
    // list is built anew on each call and reflects the plates on the bar at that time.
    std::vector<const engine::Transform*> PlateModels() const {
        std::vector<const engine::Transform*> models;
        for (const bool left : {true, false}) {
            for (const engine::Transform* plate : Side(barbell, left).Children()) {
                models.push_back(plate->Find("Models"));
            }
        }
        return models;
    }
};

TEST_F(BarbellSkinTest, BarAndPlatesWearTheSavedSkinAndFollowTheChoice) {
    using ::testing::ElementsAre;
    EXPECT_THAT(Shown(bar), ElementsAre("Common/BarbellSkin_Common_0"));
    for (const engine::Transform* models : PlateModels()) {
        EXPECT_THAT(Shown(*models), ElementsAre("Common/PlateSkin_Common_0"));
    }

    // Both values are written before the event goes out, because the switchers take the skin from
    // the save data when they hear it.
    saveData->CurrentBarbellSkinRarity = SkinRarity::Rare;
    saveData->CurrentBarbellSkinIndex = 1;
    log.events.clear();
    InGameEvents::Trigger(GameEventType::BarbellSkinChanged);

    EXPECT_THAT(Shown(bar), ElementsAre("Rare/BarbellSkin_Rare_1"));
    for (const engine::Transform* models : PlateModels()) {
        EXPECT_THAT(Shown(*models), ElementsAre("Rare/PlateSkin_Rare_1"));
    }
    // The bar and three plates change, yet the load is announced once.
    EXPECT_EQ(log.Count(GameEventType::BarbellSkinLoaded), 1);
    // The trail is asked for again after the change, since each bar model carries its own.
    ASSERT_NE(barbell.Trail(), nullptr);
    EXPECT_TRUE(barbell.Trail()->GetTransform().IsChildOf(*bar.Find("Rare")->Find("BarbellSkin_Rare_1")))
        << "the trail is the visible bar's";

    // The preview shows a skin without wearing it; one past the catalogue shows nothing.
    bar.GetSceneObject().GetComponent<BarbellBarSkinSwitcher>()->SetSkin(SkinRarity::Epic, 0);
    EXPECT_THAT(Shown(bar), ElementsAre("Epic/BarbellSkin_Epic_0"));
    // Still 1 from the real change: setting a skin directly on the bar announces nothing.
    EXPECT_EQ(log.Count(GameEventType::BarbellSkinLoaded), 1);
    Side(barbell, false)
        .GetChild(0)
        .GetSceneObject()
        .GetComponent<WeightPlate>()
        ->SetSkin(SkinRarity::Epic, 2);
    EXPECT_TRUE(Shown(*Side(barbell, false).GetChild(0).Find("Models")).empty());
}

TEST_F(BarbellSkinTest, ASavedSkinTheModelsLackShowsTheFirstCommonSkinOnBarAndPlates) {
    using ::testing::ElementsAre;
    const struct {
        SkinRarity rarity;
        int32_t index;
    } cases[] = {{SkinRarity::Common, 7}, {SkinRarity::Epic, 2}, {SkinRarity::Rare, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        saveData->CurrentBarbellSkinRarity = c.rarity;
        saveData->CurrentBarbellSkinIndex = c.index;
        engine::LogCapture warnings;
        InGameEvents::Trigger(GameEventType::BarbellSkinChanged);
        EXPECT_THAT(Shown(bar), ElementsAre("Common/BarbellSkin_Common_0"));
        // The plates on the bar, and one made afresh.
        barbell.Place(4);
        for (const engine::Transform* models : PlateModels()) {
            EXPECT_THAT(Shown(*models), ElementsAre("Common/PlateSkin_Common_0"));
        }
        EXPECT_TRUE(warnings.Contains(engine::LogLevel::Warning, "no model for barbell skin"));
    }
}

TEST_F(BarbellSkinTest, APlateCarriesOnlyTheModelItWears) {
    const engine::Transform& models = *PlateModels().front();
    const auto modelsHeld = [&] {
        return models.GetSceneObject().GetComponentsInChildren<engine::MeshRenderer>(true).size();
    };
    EXPECT_EQ(modelsHeld(), 1u);
    saveData->CurrentBarbellSkinRarity = SkinRarity::Epic;
    saveData->CurrentBarbellSkinIndex = 1;
    InGameEvents::Trigger(GameEventType::BarbellSkinChanged);
    // The old model leaves the plate at once, not at the end of the frame.
    EXPECT_EQ(modelsHeld(), 1u);
    EXPECT_THAT(Shown(models), ::testing::ElementsAre("Epic/PlateSkin_Epic_1"));
    runtime->Step();
    ASSERT_EQ(models.ChildCount(), 1) << "one rarity group";
    EXPECT_EQ(models.GetChild(0).ChildCount(), 1) << "holding one model";
}

TEST_F(BarbellSkinTest, TheTrailShowsOnlyWhenAsked) {
    ASSERT_NE(barbell.Trail(), nullptr);
    EXPECT_FALSE(barbell.Trail()->Enabled()) << "a carried barbell leaves no trail";
    barbell.SetTrailVisible(true);
    EXPECT_TRUE(barbell.Trail()->Enabled());
    barbell.SetTrailVisible(false);
    EXPECT_FALSE(barbell.Trail()->Enabled());
}

TEST_F(BarbellSkinTest, EverySkinOfTheCatalogueHasABarWithATrailAndAPlate) {
    const SkinSetting& catalogue = *GameSetting::Instance()->Skin();
    for (int r = 0; r < 3; ++r) {
        const auto rarity = static_cast<SkinRarity>(r);
        const std::vector<SkinInfo>& skins = catalogue.GetSkins(SkinType::Barbell, rarity);
        ASSERT_EQ(bar.GetChild(r).ChildCount(), static_cast<int>(skins.size()));
        for (size_t i = 0; i < skins.size(); ++i) {
            SCOPED_TRACE(skins[i].ModelTemplate());
            const engine::Transform& barModel = bar.GetChild(r).GetChild(static_cast<int>(i));
            EXPECT_EQ(barModel.GetSceneObject().Name(), skins[i].ModelTemplate());
            EXPECT_FALSE(
                barModel.GetSceneObject().GetComponentsInChildren<engine::MeshRenderer>(true).empty());
            EXPECT_EQ(barModel.GetSceneObject().GetComponentsInChildren<engine::Trail>(true).size(), 1u);
            const engine::Transform& plateModels = *PlateModels().front();
            plateModels.Parent()->GetSceneObject().GetComponent<WeightPlate>()->SetSkin(
                rarity, static_cast<int32_t>(i));
            EXPECT_THAT(Shown(plateModels), ::testing::ElementsAre(bar.GetChild(r).GetSceneObject().Name() +
                                                                   "/" + skins[i].PlateModelTemplate()));
            EXPECT_NE(
                plateModels.GetChild(0).GetChild(0).GetSceneObject().GetComponent<engine::MeshRenderer>(),
                nullptr);
        }
    }
}

// A catalogue that names a model the game does not have.
class BarbellUnknownSkinTest : public testing::BarbellFixture {
protected:
    // The change is made to the skins document through the base constructor, so it is in place
    // before the test body spawns a barbell. It touches the first rare skin and leaves the second
    // alone.
    BarbellUnknownSkinTest()
        : BarbellFixture(
              [](Document& skins) { skins["barbellSkinsRare"][0]["modelTemplate"] = "BarbellSkin_Lost"; }) {}
};

TEST_F(BarbellUnknownSkinTest, AnUnknownModelLeavesAnEmptySlotAndTheOthersInPlace) {
    // Saved before the spawn, so the new barbell puts this skin on by itself without a
    // BarbellSkinChanged event.
    saveData->CurrentBarbellSkinRarity = SkinRarity::Rare;
    saveData->CurrentBarbellSkinIndex = 1;
    // Has to exist before the spawn, which is when the error is expected.
    engine::LogCapture errors;
    Barbell& barbell = SpawnBarbell();
    EXPECT_TRUE(
        errors.Contains(engine::LogLevel::Error, "SkinSetting.json: $.barbellSkinsRare[0].modelTemplate"));
    const engine::Transform& rare = *barbell.GetTransform().Find("Bar")->Find("Rare");
    ASSERT_EQ(rare.ChildCount(), 2);
    // The lost model keeps its place as a childless object. If it were left out, index 1 would
    // point past the end and the saved skin would show nothing.
    EXPECT_EQ(rare.GetChild(0).ChildCount(), 0);
    EXPECT_TRUE(rare.GetChild(1).GetSceneObject().ActiveSelf()) << "skin 1 is still skin 1";
    EXPECT_EQ(rare.GetChild(1).GetSceneObject().Name(), "BarbellSkin_Rare_1");
}

}  // namespace
}  // namespace game
