// The leaderboard's list in its window: the rows it builds for a rise, where it scrolls, and the
// rise itself.
#include "game/ui/menus/Leaderboard.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "game/scenes/InterfaceBuilder.h"
#include "game/ui/menus/LeaderboardCellTemplate.h"
#include "game/ui/play/LeaderboardResultWindowBuilder.h"
#include "tests/game/ui/InterfaceFixture.h"

namespace game {
namespace {

class LeaderboardTest : public testing::InterfaceFixture {
protected:
    void SetUp() override {
        Start({}, [&](engine::SceneObject& ui) {
            BuildLeaderboardResultWindow(AddWindowRoot(ui, "LeaderboardWindow", false));
        });
        board = Ui().GetComponentInChildren<Leaderboard>();
        ASSERT_NE(board, nullptr);
        scroll = Ui().GetComponentInChildren<engine::ScrollRect>();
    }

    void Show(int32_t before, int32_t after) {
        board->ShowRise({.beforeRank = before, .afterRank = after}, 0);
        Step(2);
    }
    std::vector<int32_t> Ranks() const {
        std::vector<int32_t> ranks;
        for (const auto& cell : board->Cells()) {
            ranks.push_back(cell->Rank());
        }
        return ranks;
    }
    static std::vector<int32_t> Range(int32_t first, int32_t last) {
        std::vector<int32_t> ranks;
        for (int32_t rank = first; rank <= last; ++rank) {
            ranks.push_back(rank);
        }
        return ranks;
    }
    static std::string Label(const LeaderboardCell& cell) { return cell.GetFields().rankValueText->Text(); }
    static std::string Name(const LeaderboardCell& cell) { return cell.GetFields().nameText->Text(); }
    static float MiddleY(const engine::RectTransform& rect) {
        const auto corners = rect.WorldCorners();
        return (corners[0].y + corners[1].y) * 0.5f;
    }
    const engine::RectTransform& RectOf(const engine::Behaviour& part) const {
        return *part.GetComponent<engine::RectTransform>();
    }

    Leaderboard* board = nullptr;
    engine::ScrollRect* scroll = nullptr;
};

TEST_F(LeaderboardTest, ARiseBuildsTheRowsAroundBothRanksWithTheGapBeforeTheNewOne) {
    struct Case {
        int32_t before;
        int32_t after;
        std::vector<int32_t> ranks;
        size_t rankDownCount;
    };
    const std::vector<Case> cases = {
        {2, 1, Range(1, 7), 1},
        {1, 1, Range(1, 6), 0},
        {15894, 15771, Range(15766, 15899), 123},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        Show(c.before, c.after);
        EXPECT_EQ(Ranks(), c.ranks);
        ASSERT_NE(board->PlayerCell(), nullptr);
        EXPECT_EQ(board->PlayerCell()->Rank(), c.before);
        EXPECT_EQ(Name(*board->PlayerCell()), Leaderboard::PlayerName);
        EXPECT_FALSE(board->PlayerCell()->GetFields().countryFlagImage->GetSceneObject().ActiveSelf());
        ASSERT_EQ(board->RankDownCells().size(), c.rankDownCount);
        for (const auto& cell : board->RankDownCells()) {
            EXPECT_GE(cell->Rank(), c.after);
            EXPECT_LT(cell->Rank(), c.before);
        }
        if (c.after == c.before) {
            EXPECT_EQ(board->Spacer(), nullptr);
            continue;
        }
        ASSERT_NE(board->Spacer(), nullptr);
        // Right before the row of the new rank.
        const auto& newRankRow = board->Cells()[static_cast<size_t>(c.after - c.ranks.front())];
        EXPECT_EQ(board->Spacer()->GetSceneObject().GetTransform().SiblingIndex() + 1,
                  newRankRow->GetSceneObject().GetTransform().SiblingIndex());
    }
}

TEST_F(LeaderboardTest, RivalRowsShowAFlagOfTheCountrySettingsAndANameOfThatCountry) {
    Show(400, 300);
    const CountrySetting& countries = *GameSetting::Instance()->Country();
    for (const auto& cell : board->Cells()) {
        if (cell.Get() == board->PlayerCell()) {
            continue;
        }
        const std::string& flag = cell->GetFields().countryFlagImage->Sprite();
        const auto country = std::find_if(countries.Countries().begin(), countries.Countries().end(),
                                          [&](const CountryInfo& info) { return info.FlagImage() == flag; });
        ASSERT_NE(country, countries.Countries().end()) << flag;
        const auto& bots = country->PlayerBotInfo();
        EXPECT_TRUE(std::any_of(bots.begin(), bots.end(),
                                [&](const PlayerBotInfo& bot) { return bot.Name() == Name(*cell); }))
            << Name(*cell) << " of " << country->Name();
    }
}

TEST_F(LeaderboardTest, ThePlayersRowIsCentredInTheViewOnTheNextFrame) {
    Show(15894, 15894);
    const float view = MiddleY(*scroll->Viewport());
    EXPECT_NEAR(MiddleY(RectOf(*board->PlayerCell())), view, 1.0f);

    // Shown again for a rise: the rows are built anew, and the player's row at the old rank is the
    // one in the middle.
    Show(15894, 15780);
    EXPECT_EQ(board->Cells().size(), 15899u - 15775u + 1u);
    EXPECT_EQ(Ui().GetComponentsInChildren<LeaderboardCell>().size(), board->Cells().size());
    EXPECT_NEAR(MiddleY(RectOf(*board->PlayerCell())), view, 1.0f);
}

TEST_F(LeaderboardTest, AContentNoTallerThanTheViewHasNothingToScroll) {
    Show(1, 1);  // six rows, shorter than the view
    for (const auto& cell : board->Cells()) {
        EXPECT_EQ(board->GetVerticalNormalizedPosAtRect(RectOf(*cell), 0.5f, 0.0f), 0.0f);
    }
    // Exactly as tall: no division by the zero difference.
    Show(15894, 15894);
    engine::RectTransform& view = *scroll->Viewport();
    view.SetHeight(scroll->Content()->Size().y);
    const float position = board->GetVerticalNormalizedPosAtRect(RectOf(*board->PlayerCell()), 0.5f, 0.0f);
    EXPECT_EQ(position, 0.0f);
}

TEST_F(LeaderboardTest, ARiseStartedInTheFrameOfItsRowsLiftsThePlayersRowFromTheMiddle) {
    board->ShowRise({.beforeRank = 15894, .afterRank = 15800}, 0);
    board->Animate({});
    EXPECT_NEAR(MiddleY(RectOf(*board->PlayerCell())), MiddleY(*scroll->Viewport()), 1.0f);
}

TEST_F(LeaderboardTest, FromFirstPlaceTheAnimationEndsAtOnce) {
    Show(1, 1);
    bool ended = false;
    board->Animate([&] { ended = true; });
    EXPECT_TRUE(ended);
    EXPECT_FALSE(board->IsAnimating());
}

TEST_F(LeaderboardTest, TheRiseDropsThePassedRivalsAndSettlesThePlayerInTheGap) {
    Show(15894, 15885);
    const float start = scroll->VerticalNormalizedPosition();
    bool ended = false;
    board->Animate([&] { ended = true; });
    EXPECT_EQ(Label(*board->PlayerCell()), "#15885") << "relabelled at the start";
    // Lifted: the copy shows, the list's own row is hidden in its place.
    EXPECT_EQ(board->PlayerCell()->GetFields().canvasGroup->Alpha(), 0.0f);
    RunFor(2.0);
    EXPECT_FALSE(ended);
    EXPECT_GT(scroll->VerticalNormalizedPosition(), start + 0.2f) << "scrolling up to the new rank";

    RunFor(4.0);
    ASSERT_TRUE(ended);
    for (const auto& cell : board->RankDownCells()) {
        EXPECT_EQ(Label(*cell), fmt::format("#{}", cell->Rank() + 1));
    }
    // One player's row, shown, standing just above the rival who now holds 15886.
    const auto players = std::count_if(board->Cells().begin(), board->Cells().end(),
                                       [](const auto& cell) { return cell && Name(*cell) == "PLAYER"; });
    EXPECT_EQ(players, 1);
    EXPECT_EQ(std::ranges::count(Ui().GetComponentsInChildren<LeaderboardCell>(), std::string("PLAYER"),
                                 [](const LeaderboardCell* cell) { return Name(*cell); }),
              1)
        << "the lifted copy is gone";
    EXPECT_EQ(board->PlayerCell()->GetFields().canvasGroup->Alpha(), 1.0f);
    const LeaderboardCell& passed = *board->RankDownCells().front();
    EXPECT_EQ(passed.GetSceneObject().GetTransform().SiblingIndex(),
              board->PlayerCell()->GetSceneObject().GetTransform().SiblingIndex() + 1);
    EXPECT_NEAR(MiddleY(RectOf(passed)), MiddleY(RectOf(*board->PlayerCell())) - LeaderboardRowHeight, 1.0f);
}

}  // namespace
}  // namespace game
