// The character's skin models follow the skin catalogue: every catalogue look exists, and a
// catalogue entry naming no look still gets a body with a barbell, with an error that names the
// file and the field.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/character/CharacterSkinModels.h"
#include "game/course/Barbell.h"
#include "game/frame/SkinSetting.h"
#include "tests/game/character/CharacterFixture.h"

namespace game {
namespace {

using testing::CharacterFixture;

// Both tests hold the skin catalogue against the models that can be built, on an empty course
// because nobody has to run. One walks the catalogue as loaded; the other breaks an entry in the
// copied settings before Start reads them, then spawns with that skin.
class CharacterTemplateTest : public CharacterFixture {};

TEST_F(CharacterTemplateTest, EveryCharacterSkinOfTheCatalogueHasItsLook) {
    Start(nlohmann::json::array());
    const SkinSetting* catalogue = GameSetting::Instance()->Skin();
    ASSERT_NE(catalogue, nullptr);
    int looks = 0;
    for (const SkinRarity rarity : {SkinRarity::Common, SkinRarity::Rare, SkinRarity::Epic}) {
        // Without this an empty rarity would slip through, as the loop below would check nothing.
        EXPECT_FALSE(catalogue->GetSkins(SkinType::Char, rarity).empty());
        for (const SkinInfo& skin : catalogue->GetSkins(SkinType::Char, rarity)) {
            EXPECT_TRUE(HasCharacterSkinModel(skin.ModelTemplate())) << skin.ModelTemplate();
            ++looks;
        }
    }
    // One skin per rarity would make only three, so at least one rarity must offer a choice.
    EXPECT_GE(looks, 4);
}

TEST_F(CharacterTemplateTest, ASkinNamingNoLookStillGetsABodyAndABarAndTheErrorNamesTheField) {
    nlohmann::json skins = nlohmann::json::parse(engine::testing::ReadText(Settings() / "SkinSetting.json"));
    // Index 1 has to agree with the skin index saved below and with the path in the expected
    // error.
    skins["charSkinsRare"][1]["modelTemplate"] = "CharacterSkin_Nobody";
    engine::testing::WriteText(Settings() / "SkinSetting.json", skins.dump(4));
    // Opened before Start, so it hears both loading and spawning. It hides the fixture's event log
    // of the same name.
    engine::LogCapture log;
    Start(nlohmann::json::array());
    Save().CurrentCharSkinRarity = SkinRarity::Rare;
    Save().CurrentCharSkinIndex = 1;
    Spawn();

    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "SkinSetting.json: $.charSkinsRare[1].modelTemplate: no character model is named "
                     "\"CharacterSkin_Nobody\""));
    // The model object carries the catalogue's name even though no look has it, and the bar must
    // hang below this very model.
    const engine::Transform* model =
        core->GetTransform().Find("CharModels")->Find("Rare")->Find("CharacterSkin_Nobody");
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->GetSceneObject().ActiveSelf());
    ASSERT_NE(core->Barbell(), nullptr);
    EXPECT_TRUE(core->Barbell()->GetTransform().IsChildOf(*model));
    EXPECT_TRUE(core->HasBarbell());
}

}  // namespace
}  // namespace game
