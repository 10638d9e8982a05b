#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "game/ui/play/widgets/CoinCounterBuilder.h"
#include "game/ui/play/widgets/RoundedButtonBuilder.h"
#include "game/ui/play/widgets/SquaredButtonBuilder.h"
#include "tests/game/ui/InterfaceFixture.h"

namespace game::testing {
namespace {

// The press sounds the services were asked for: every tap a button takes sounds once.
int64_t PressSounds(engine::Services& services) {
    const auto& sounds = services.Audio().Recorder().Sounds();
    return std::count_if(sounds.begin(), sounds.end(),
                         [](const engine::RecordedSound& sound) { return sound.name == "ButtonPress"; });
}

class RoundedButtonTest : public InterfaceFixture {
protected:
    static constexpr float Width = 600.0f;

    void StartButton(bool useTwinkle, bool useScale) {
        Start({}, [&](engine::SceneObject& root) {
            button = &AddRoundedButton(root, "NextLevelButton", {.size = {Width, 180.0f}},
                                       engine::Color::White(), "Next", 64.0f, useTwinkle, useScale);
            button->GetButton()->AddClickListener([this] { ++clicks; });
        });
        shine = button->GetTransform()
                    .Find("ShineMask")
                    ->Find("Shine")
                    ->GetSceneObject()
                    .GetComponent<engine::RectTransform>();
        homeX = shine->AnchoredPosition().x;
    }
    float ShineOffset() const { return shine->AnchoredPosition().x - homeX; }
    float Scale() const { return button->GetTransform().LocalScale().x; }
    engine::CanvasGroup& Group() const { return *button->GetComponent<engine::CanvasGroup>(); }

    RoundedButton* button = nullptr;
    engine::RectTransform* shine = nullptr;
    float homeX = 0.0f;
    int clicks = 0;
};

TEST_F(RoundedButtonTest, GreyedOutItIsFaintAndDeafToTaps) {
    StartButton(false, false);
    auto& rect = *button->GetComponent<engine::RectTransform>();
    button->SetInteractable(false);
    EXPECT_FLOAT_EQ(Group().Alpha(), 0.4f);
    Tap(rect);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(PressSounds(*services), 0);

    button->SetInteractable(true);
    EXPECT_FLOAT_EQ(Group().Alpha(), 1.0f);
    Tap(rect);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(PressSounds(*services), 1);
}

TEST_F(RoundedButtonTest, WithoutTheShineOptionTheShineIsHiddenAndNothingMoves) {
    StartButton(false, false);
    EXPECT_FALSE(shine->GetSceneObject().ActiveSelf());
    button->StartAnimation();
    RunFor(2.0);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FLOAT_EQ(ShineOffset(), 0.0f);
}

TEST_F(RoundedButtonTest, TheShineAloneSweepsRestsAndSweepsAgain) {
    StartButton(true, false);
    EXPECT_TRUE(shine->GetSceneObject().ActiveSelf());
    button->StartAnimation();
    RunFor(0.35);
    // Linear: half of the two button widths after half of the sweep.
    EXPECT_NEAR(ShineOffset(), Width, Width * 0.05f);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(ShineOffset(), 0.0f);
    RunFor(1.2);  // 2.05 s: still resting
    EXPECT_FLOAT_EQ(ShineOffset(), 0.0f);
    RunFor(0.5);  // 2.55 s: in the second sweep
    EXPECT_GT(ShineOffset(), Width * 0.5f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(RoundedButtonTest, WithBothOptionsTheShineSweepsOnceInTheMiddleOfEachPulse) {
    StartButton(true, true);
    button->StartAnimation();
    RunFor(0.3);
    EXPECT_NEAR(Scale(), 1.05f, 0.005f);
    RunFor(0.4);
    EXPECT_NEAR(Scale(), 0.9f, 0.005f);
    RunFor(1.15);  // 1.85 s: the second rise, no shine yet
    EXPECT_FLOAT_EQ(ShineOffset(), 0.0f);
    RunFor(0.4);  // 2.25 s: sweeping since the second peak at 1.9 s
    EXPECT_GT(ShineOffset(), 0.0f);
    RunFor(0.45);  // 2.7 s: swept and put back
    EXPECT_FLOAT_EQ(ShineOffset(), 0.0f);
    RunFor(0.65);  // 3.35 s: the cycle (3.2 s) has begun again and rises
    EXPECT_GT(Scale(), 1.0f);
    EXPECT_FLOAT_EQ(ShineOffset(), 0.0f);
    RunFor(2.0);  // 5.35 s: the second cycle's sweep
    EXPECT_GT(ShineOffset(), 0.0f);
}

TEST_F(RoundedButtonTest, StoppingRewindsThePulseAndTheShine) {
    StartButton(true, true);
    button->StartAnimation();
    RunFor(2.2);
    ASSERT_GT(ShineOffset(), 0.0f);
    button->StopAnimation();
    Step();
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FLOAT_EQ(ShineOffset(), 0.0f);
    RunFor(1.0);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);

    // Started twice, the pulse does not stack: it reaches its peak once, at 0.3 s.
    button->StartAnimation();
    button->StartAnimation();
    RunFor(0.3);
    EXPECT_NEAR(Scale(), 1.05f, 0.005f);
}

class SquaredButtonTest : public InterfaceFixture {
protected:
    void StartButton() {
        Start({}, [&](engine::SceneObject& root) {
            square = &AddSquaredButton(root, "Square", {.size = {160.0f, 160.0f}}, engine::Color::White(),
                                       "\u21BB", 56.0f);
            square->GetButton()->AddClickListener([this] { ++clicks; });
        });
    }
    void TapSquare() { Tap(*square->GetComponent<engine::RectTransform>()); }
    float Scale() const { return square->GetTransform().LocalScale().x; }

    SquaredButton* square = nullptr;
    int clicks = 0;
};

TEST_F(SquaredButtonTest, HiddenItNeitherShowsNorTakesAFinger) {
    StartButton();
    auto& group = *square->GetComponent<engine::CanvasGroup>();
    square->SetVisible(false);
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_FALSE(group.Interactable());
    EXPECT_FALSE(group.BlocksRaycasts());
    TapSquare();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(PressSounds(*services), 0);
    square->SetBadgeVisible(true);
    EXPECT_EQ(group.Alpha(), 0.0f);

    square->SetVisible(true);
    EXPECT_EQ(group.Alpha(), 1.0f);
    TapSquare();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(PressSounds(*services), 1);
}

TEST_F(SquaredButtonTest, ATapSquashesItOnceAndASecondTapStartsAgainFromRest) {
    StartButton();
    ASSERT_TRUE(square->UseTapAnimation());
    // The smallest scale over `seconds`, frame by frame.
    auto deepest = [&](double seconds) {
        float smallest = Scale();
        for (double run = 0.0; run < seconds; run += 1.0 / 60.0) {
            Step();
            smallest = std::min(smallest, Scale());
        }
        return smallest;
    };
    TapSquare();
    EXPECT_NEAR(deepest(SquaredButton::TapSeconds), SquaredButton::TapScale, 0.02f);

    // Tapped again in the squash, it goes back to rest first rather than shrinking further.
    TapSquare();
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_GE(deepest(SquaredButton::TapSeconds * 4.0), SquaredButton::TapScale - 0.001f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(clicks, 2);
}

class StoredCoinAreaTest : public InterfaceFixture {
protected:
    void StartCounter(int storedCoin) {
        Options options;
        options.save = [storedCoin](SaveData& save) { save.StoredCoin = storedCoin; };
        Start(options, [&](engine::SceneObject& root) {
            counter = &AddCoinCounter(root, {.anchor = {0.5f, 1.0f}, .size = {320.0f, 100.0f}});
        });
    }
    std::string Shown() const { return TextOf(*counter); }
    static std::string TextOf(const StoredCoinArea& area) {
        return area.GetTransform()
            .Find("CoinText")
            ->GetSceneObject()
            .GetComponent<engine::TextLabel>()
            ->Text();
    }
    engine::TextLabel& Text() const {
        return *counter->GetTransform().Find("CoinText")->GetSceneObject().GetComponent<engine::TextLabel>();
    }

    StoredCoinArea* counter = nullptr;
};

TEST_F(StoredCoinAreaTest, ShowsTheStoredCoinsWhenEnabledAndOnRefresh) {
    StartCounter(120);
    EXPECT_EQ(Shown(), "120");
    Save().StoredCoin = 480;
    counter->GetSceneObject().SetActive(false);
    counter->GetSceneObject().SetActive(true);
    EXPECT_EQ(Shown(), "480");
}

TEST_F(StoredCoinAreaTest, IncrementAddsToTheShownNumberOnly) {
    StartCounter(120);
    counter->Increment(3);
    EXPECT_EQ(Shown(), "123");
    EXPECT_EQ(Save().StoredCoin, 120);
    counter->Refresh();
    EXPECT_EQ(Shown(), "120");
}

TEST_F(StoredCoinAreaTest, IncrementLeavesATextThatIsNoNumberAlone) {
    StartCounter(0);
    for (const std::string text : {"", "abc", "12a", " 12", "2147483647"}) {
        Text().SetText(text);
        counter->Increment(5);
        EXPECT_EQ(Shown(), text);
    }
    Text().SetText("-7");
    counter->Increment(5);
    EXPECT_EQ(Shown(), "-2");
}

TEST_F(StoredCoinAreaTest, RippleSwellsTheIconAndQuickRipplesLeaveItAtRest) {
    StartCounter(0);
    engine::Transform& icon = counter->CoinImageRect()->GetTransform();
    counter->RippleIcon();
    RunFor(0.05);
    EXPECT_GT(icon.LocalScale().x, 1.2f);
    counter->RippleIcon();
    Step();
    counter->RippleIcon();
    RunFor(0.3);
    EXPECT_FLOAT_EQ(icon.LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace game::testing
