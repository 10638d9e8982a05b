// What the play tells the windows through the bus, heard by the real windows of "Main": the plates
// the character stacks, shown over the bar, and the level's multiplier, paid into the result window
// before anything hears that the level is cleared.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>

#include "game/character/CharacterCourseContacts.h"
#include "game/frame/IEventSubscribable.h"
#include "game/frame/InGameEvents.h"
#include "tests/game/finale/EndRunFixture.h"

namespace game::testing {
namespace {

using E = GameEventType;

class PlayReportsTest : public EndRunFixture {};

TEST_F(PlayReportsTest, APickupsPlatesShowOverTheBarAsTheCountStacked) {
    StartCourse(nlohmann::json::array({Ground(-5.0f, 40.0f), Pickup(4.0f, 3)}));
    const int before = core->Barbell()->GetCurrentPlateCount();
    BeginRun();
    ASSERT_TRUE(RunUntil([&] { return log.Count(E::StackPointEarned) > 0; }, 2.0));
    RunFor(0.5);

    EXPECT_EQ(log.Count(E::StackPointEarned), 1) << "one pickup, one notice";
    EXPECT_EQ(core->GetComponent<CharacterCourseContacts>()->LastStackPoint(), 3);
    EXPECT_EQ(playingWindow->StackPointText(), "+3");
    EXPECT_EQ(core->Barbell()->GetCurrentPlateCount(), before + 3);
}

// Reads the result window as the level is cleared.
class ClearWatch final : public IEventSubscribable<GameEventType> {
public:
    explicit ClearWatch(const ResultWindowHandler& window) : _window(window) {
        InGameEvents::Subscribe(this);
    }
    ~ClearWatch() { InGameEvents::Dispose(this); }
    ClearWatch(const ClearWatch&) = delete;
    ClearWatch& operator=(const ClearWatch&) = delete;

    void OnTriggerEvent(GameEventType eventType) override {
        if (eventType == E::LevelClear && !paidAtClear) {
            paidAtClear = _window.IsEndGameFinished() ? _window.CoinMultiplierInEndGame() : -1;
        }
    }

    // The multiplier the window held when the level was cleared; -1 when it held none.
    std::optional<int> paidAtClear;

private:
    const ResultWindowHandler& _window;
};

struct FinishCase {
    const char* name;
    nlohmann::json finale;
    int multiplier;

    friend void PrintTo(const FinishCase& finish, std::ostream* out) { *out << finish.name; }
};

class PlayPaysBeforeTheClearTest : public EndRunFixture, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(PlayPaysBeforeTheClearTest, TheResultWindowHoldsTheMultiplierWhenTheLevelIsCleared) {
    StartFinale(GetParam().finale, 2);
    ClearWatch watch(*resultWindow);
    RunToTheGoal();
    ASSERT_TRUE(RunUntil([&] { return log.Count(E::LevelClear) > 0; }, 5.0));

    EXPECT_EQ(log.Count(E::EndGameMultiplierDecided), 1);
    EXPECT_EQ(watch.paidAtClear, GetParam().multiplier);
}

INSTANTIATE_TEST_SUITE_P(
    Finishes, PlayPaysBeforeTheClearTest,
    ::testing::Values(
        // Two plates of forty: the end run stops under the first roof panel, with no enemy blown.
        FinishCase{"EndRunUnderARoofPanel",
                   nlohmann::json::array({{{"template", "RoofPanels"},
                                           {"position", {0.0f, 0.0f, 20.0f}},
                                           {"fields", {{"count", 10}}}}}),
                   0},
        FinishCase{
            "BonusPanel",
            nlohmann::json::array({{{"template", "BonusPanel"},
                                    {"position", {0.0f, 0.002f, 28.0f}},
                                    {"fields", {{"coinMultiplier", 3}, {"size", {7.0f, 0.3f, 3.0f}}}}}}),
            3}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game::testing
