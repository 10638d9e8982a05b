// The finale's level pieces on their own: the distributor's shares among the bonus enemies, the
// label of a bonus enemy and its colours, the bodies of the enemies and the fans, and the bonus
// panel landing that pays the result window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <numeric>

#include "engine/render/MeshRenderer.h"
#include "engine/ui/TextLabel.h"
#include "game/character/HumanoidPoseDriver.h"
#include "game/character/RagdollActivator.h"
#include "game/finale/BlowableBonusEnemy.h"
#include "game/finale/BonusRoofPanel.h"
#include "game/finale/FightEndGameAudience.h"
#include "game/frame/GameEventType.h"
#include "tests/game/finale/EndRunFixture.h"

namespace game {
namespace {

using engine::Color;
using ::testing::Each;
using testing::EndRunFixture;
using ::testing::Ge;

// Gives the finale tests below a way to read the label of a bonus enemy. The course, the clock and
// the result window come from EndRunFixture.
class FinalePiecesTest : public EndRunFixture {
protected:
    // Goes down the tree: the enemy's "MultiplierText" child first, then the TextLabel found from
    // there. Neither step is checked for null, so call it only for enemies whose template builds
    // that child.
    static const engine::TextLabel& LabelOf(const BlowableBonusEnemy& enemy) {
        return *enemy.GetTransform()
                    .Find("MultiplierText")
                    ->GetSceneObject()
                    .GetComponentInChildren<engine::TextLabel>();
    }
};

// One total to deal out. The course is built in rows of two with enemies / 2 rows, so enemies must
// be even: 5 would build only 4 and stop the test at its size check.
struct ShareCase {
    int total;
    int enemies;
    // True when the total covers at least one for each enemy, so 4 among 4 is dealt and 3 among 4
    // is not.
    bool dealt;
};

class DistributorTest : public FinalePiecesTest, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(DistributorTest, DealsTheTotalWithAtLeastOneEachOrNothingWhenTooSmall) {
    const ShareCase c = GetParam();
    StartCourse(nlohmann::json::array(
        {Ground(-5.0f, 40.0f),
         {{"template", "BonusEnemies"},
          {"position", {0.0f, 0.0f, 20.0f}},
          {"fields", {{"totalMultiplier", c.total}, {"perRow", 2}, {"rows", c.enemies / 2}}}}}));
    std::vector<int> shares;
    for (const BlowableBonusEnemy* enemy : runtime->FindObjectsOfType<BlowableBonusEnemy>()) {
        shares.push_back(enemy->CoinMultiplier());
        EXPECT_EQ(LabelOf(*enemy).Text(), c.dealt ? fmt::format("x{}", enemy->CoinMultiplier()) : "");
    }
    ASSERT_EQ(shares.size(), static_cast<size_t>(c.enemies));
    if (c.dealt) {
        EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0), c.total);
        EXPECT_THAT(shares, Each(Ge(1)));
    } else {
        EXPECT_THAT(shares, Each(0));
    }
}

// 4 among 4 is the tightest deal, where each share can only be 1, and 3 among 4 falls one short of
// it.
INSTANTIATE_TEST_SUITE_P(Totals, DistributorTest,
                         ::testing::Values(ShareCase{10, 4, true}, ShareCase{4, 4, true},
                                           ShareCase{3, 4, false}, ShareCase{40, 6, true}));

struct LabelCase {
    int multiplier;
    Color color;
};

// As the bonus enemy template colours them.
const Color Highest = Color::FromBytes(255, 64, 200);
// Together with the test's cases the four colours give the ranges: Low up to 1, Medium for 2 and
// 3, High for 4 and 5, Highest from 6 up.
const Color High = Color::FromBytes(255, 140, 0);
const Color Medium = Color::FromBytes(255, 226, 0);
const Color Low = Color::FromBytes(255, 255, 255);

TEST_F(FinalePiecesTest, TheLabelShowsTheMultiplierInTheColourOfItsRange) {
    const std::vector<LabelCase> cases{{0, Low},  {1, Low},  {2, Medium},  {3, Medium},
                                       {4, High}, {5, High}, {6, Highest}, {12, Highest}};
    nlohmann::json course = nlohmann::json::array({Ground(-5.0f, 40.0f)});
    for (size_t i = 0; i < cases.size(); ++i) {
        course.push_back({{"template", "BonusEnemy"},
                          {"position", {0.0f, 0.0f, 20.0f + 2.0f * static_cast<float>(i)}},
                          {"fields", {{"coinMultiplier", cases[i].multiplier}}}});
    }
    StartCourse(course);
    const std::vector<BlowableBonusEnemy*> enemies = runtime->FindObjectsOfType<BlowableBonusEnemy>();
    ASSERT_EQ(enemies.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(enemies[i]->CoinMultiplier(), cases[i].multiplier);
        EXPECT_EQ(LabelOf(*enemies[i]).Text(), fmt::format("x{}", cases[i].multiplier));
        EXPECT_EQ(LabelOf(*enemies[i]).GetColor(), cases[i].color) << cases[i].multiplier;
    }
}

TEST_F(FinalePiecesTest, EnemiesAndFansWearTheHumanoidFigureAndFreezeInTheirFirstPose) {
    StartCourse(nlohmann::json::array({Ground(-5.0f, 40.0f),
                                       {{"template", "BonusEnemy"}, {"position", {0.0f, 0.0f, 20.0f}}},
                                       {{"template", "EndGameStand"},
                                        {"position", {0.0f, 0.0f, 24.0f}},
                                        {"fields", {{"spectators", 3}}}}}));
    const BlowableBonusEnemy* enemy = runtime->FindObjectOfType<BlowableBonusEnemy>();
    ASSERT_NE(enemy, nullptr);
    EXPECT_NE(enemy->Ragdoll(), nullptr);
    EXPECT_NE(enemy->GetSceneObject().GetComponentInChildren<HumanoidPoseDriver>(), nullptr);
    const std::vector<FightEndGameAudience*> fans = runtime->FindObjectsOfType<FightEndGameAudience>();
    ASSERT_EQ(fans.size(), 3u);
    for (const FightEndGameAudience* fan : fans) {
        const engine::Transform& looks = *fan->GetTransform().Find("Models");
        int shown = 0;
        for (const engine::Transform* look : looks.Children()) {
            shown += look->GetSceneObject().ActiveSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, 1) << "one look each";
        EXPECT_EQ(looks.ChildCount(), 1) << "the looks it does not wear are never built";
        EXPECT_NE(fan->GetSceneObject().GetComponentInChildren<HumanoidPoseDriver>(), nullptr);
        EXPECT_TRUE(fan->GetComponent<engine::Animator>()->Enabled());
    }
    RunFor(FightEndGameAudience::FreezeDelay + 0.1);
    for (const FightEndGameAudience* fan : fans) {
        EXPECT_FALSE(fan->GetComponent<engine::Animator>()->Enabled()) << "frozen";
    }
}

TEST_F(FinalePiecesTest, RoofPanelsMarkOnlyTheLastOneAndTintTheirEffectsInTheirColour) {
    StartCourse(nlohmann::json::array({Ground(-5.0f, 40.0f),
                                       RoofPanels(10.0f, 3),
                                       {{"template", "RoofPanels"},
                                        {"position", {0.0f, 0.0f, 30.0f}},
                                        {"fields", {{"count", 2}, {"lastMarked", false}}}}}));
    // Collects the flags of both rows into one list, in course order: three panels from the first,
    // then two from the second.
    std::vector<bool> last;
    for (const BonusRoofPanel* panel : runtime->FindObjectsOfType<BonusRoofPanel>()) {
        last.push_back(panel->IsLastPanel());
        const auto* effect = panel->GetTransform()
                                 .Find("EnterEffect")
                                 ->GetSceneObject()
                                 .GetComponent<engine::ParticleEffect>();
        const auto* surface =
            panel->GetTransform().Find("Panel")->GetSceneObject().GetComponent<engine::MeshRenderer>();
        // Compares with the first material of the panel's own surface, not a fixed colour, so
        // recolouring a panel needs no change here as long as its effect follows.
        EXPECT_EQ(effect->GetSettings().startColor, surface->SharedMaterials().front()->MainColor());
        EXPECT_EQ(panel->GetTransform().Find("MaxText") != nullptr, panel->IsLastPanel());
    }
    // The first row marks its third panel. The second has lastMarked off, so even its final panel
    // stays unmarked and, by the check above, carries no "MaxText".
    EXPECT_THAT(last, ::testing::ElementsAre(false, false, true, false, false));
}

TEST_F(FinalePiecesTest, TheGoalAndMaxSignsSayWhatTheTermsTableSays) {
    host.WriteTerms("Key,English\nInGame/Sign/Goal,FINISH\nInGame/Sign/Max,TOP\n");
    StartCourse(nlohmann::json::array({Ground(-5.0f, 40.0f),
                                       {{"template", "GoalLine"}, {"position", {0.0f, 0.0f, GoalZ}}},
                                       RoofPanels(20.0f, 2)}));
    const auto textsOf = [&](const char* name) {
        std::vector<std::string> texts;
        for (engine::TextLabel* label : runtime->FindObjectsOfType<engine::TextLabel>()) {
            if (label->GetTransform().Parent()->GetSceneObject().Name() == name) {
                texts.push_back(label->Text());
            }
        }
        return texts;
    };
    EXPECT_THAT(textsOf("Title"), ::testing::ElementsAre("FINISH", "FINISH"));
    EXPECT_THAT(textsOf("MaxText"), ::testing::ElementsAre("TOP", "TOP"));
}

struct LandingCase {
    bool adCreative;
    bool paid;
};

class BonusPanelPayTest : public FinalePiecesTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(BonusPanelPayTest, LandingOnABonusPanelPaysItsMultiplierToTheResultWindow) {
    StartCourse(nlohmann::json::array({Ground(-5.0f, 10.0f),
                                       {{"template", "BonusPanel"},
                                        {"position", {0.0f, 0.0f, 11.5f}},
                                        {"fields", {{"coinMultiplier", 7}}}}}),
                {.adCreativeMode = GetParam().adCreative});
    BeginRun();
    ASSERT_TRUE(RunUntil([&] { return log.Count(GameEventType::LevelClear) > 0; }, 3.0));
    EXPECT_EQ(resultWindow->IsEndGameFinished(), GetParam().paid);
    EXPECT_EQ(resultWindow->CoinMultiplierInEndGame(), GetParam().paid ? 7 : 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, BonusPanelPayTest,
                         ::testing::Values(LandingCase{false, true},
                                           // the ad-creative windows are not paid
                                           LandingCase{true, false}));

}  // namespace
}  // namespace game
