// The home screen in a landscape window: the portrait game between bars, every part of the home in
// the game area and clear of the others, and a mouse press on each button doing what it says,
// through the window's own event handling.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "app/SdlEventTranslator.h"
#include "engine/gfx/PortraitViewport.h"
#include "engine/gfx/Window.h"
#include "engine/ui/Rect.h"
#include "tests/game/ui/menus/HomeWindowFixture.h"

namespace game::testing {
namespace {

const std::string WeightCard = "Upgrades/UpgradeButton_DefaultWeight";
const std::string SpeedCard = "Upgrades/UpgradeButton_HorizontalMoveSpeed";
const std::string Offer = "MaxWeightButton";

// One hidden 960 x 540 window for the program, kept to the end of the process: tearing a Mesa
// context down leaks a little inside the driver, which the leak checker would lay at the test's door.
engine::gfx::Window* LandscapeWindow(std::string& problem) {
    static engine::gfx::Window* window = [&problem] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        return engine::gfx::Window::Open(
                   {.width = 960, .height = 540, .highDpi = false, .hidden = true, .vsync = false}, problem)
            .release();
    }();
    return window;
}

class LandscapeHomeTest : public HomeWindowFixture {
protected:
    void StartInWindow() {
        std::string problem;
        screenWindow = LandscapeWindow(problem);
        if (!screenWindow) {
            GTEST_SKIP() << "no window could be made: " << problem;
        }
        Start([](SaveData& save) {
            save.ClearCount = 2;
            save.StoredCoin = 500;
        });
        events.emplace(*input, *screenWindow, nullptr);
        viewport = engine::gfx::PortraitViewport::Fit(screenWindow->DrawableSize());
        ASSERT_FALSE(viewport.FillsSurface());
        Step();
    }

    // A part's place in game pixels, from the lower-left corner with y up.
    engine::Rect ScreenRect(const std::string& path) const {
        const auto corners = PartOf<engine::RectTransform>(path).WorldCorners();
        const engine::Vec2 min{corners[0].x, corners[0].y};
        return {min, engine::Vec2{corners[2].x, corners[2].y} - min};
    }
    // A game point as the window reports the pointer: points from the top-left (a point is a pixel
    // here), bars included.
    glm::ivec2 WindowPoint(const engine::Vec2& game) const {
        return {viewport.origin.x + static_cast<int>(game.x),
                viewport.surface.y - viewport.origin.y - static_cast<int>(game.y)};
    }
    void Click(const glm::ivec2& at) {
        SDL_Event event{};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.which = 0;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = at.x;
        event.button.y = at.y;
        events->Handle(event);
        Step(2);
        event.type = SDL_MOUSEBUTTONUP;
        events->Handle(event);
        Step(4);
    }
    void ClickOn(const std::string& path) { Click(WindowPoint(ScreenCentre(path))); }

    engine::gfx::Window* screenWindow = nullptr;
    std::optional<app::SdlEventTranslator> events;
    engine::gfx::PortraitViewport viewport;
};

TEST_F(LandscapeHomeTest, TheWholeHomeLiesInTheGameAreaWithNoPartOverAnother) {
    StartInWindow();
    EXPECT_EQ(engine::Canvas::ScreenSize(), glm::vec2{viewport.size});
    const engine::Vec2 game{viewport.size};
    const std::array parts{WeightCard, SpeedCard, Offer, std::string("StoredCoinArea"),
                           std::string("LevelText")};
    for (size_t first = 0; first < parts.size(); ++first) {
        const engine::Rect rect = ScreenRect(parts[first]);
        const bool inside =
            rect.min.x >= 0.0f && rect.min.y >= 0.0f && rect.Max().x <= game.x && rect.Max().y <= game.y;
        EXPECT_TRUE(inside) << parts[first];
        for (size_t second = first + 1; second < parts.size(); ++second) {
            const engine::Rect other = ScreenRect(parts[second]);
            const bool apart = rect.Max().x <= other.min.x || other.Max().x <= rect.min.x ||
                               rect.Max().y <= other.min.y || other.Max().y <= rect.min.y;
            EXPECT_TRUE(apart) << parts[first] << " and " << parts[second];
        }
    }
}

TEST_F(LandscapeHomeTest, APressOnEachButtonDoesWhatItSaysAndOneInTheBarsDoesNothing) {
    StartInWindow();
    ClickOn(WeightCard);
    EXPECT_EQ(Save().CurrentLevelOfDefaultWeight, 2);
    EXPECT_EQ(Save().CurrentLevelOfHorizontalMoveSpeed, 1);

    ClickOn(SpeedCard);
    EXPECT_EQ(Save().CurrentLevelOfHorizontalMoveSpeed, 2);
    EXPECT_EQ(Save().CurrentLevelOfDefaultWeight, 2);

    RunFor(VideoLoadSeconds + 0.1);
    const int32_t coins = Save().StoredCoin;
    ClickOn(Offer);
    EXPECT_EQ(log.Count(GameEventType::MaxWeightRVCompleted), 1);
    // A press meant for the video buys no upgrade.
    EXPECT_EQ(Save().StoredCoin, coins);
    EXPECT_EQ(Save().CurrentLevelOfDefaultWeight, 2);
    EXPECT_EQ(Save().CurrentLevelOfHorizontalMoveSpeed, 2);

    InGameEvents::Trigger(GameEventType::PlayerSpawned);
    // Beside the game, and just outside each side of it: the bars take no press.
    for (const glm::ivec2 bar : {glm::ivec2{10, 270}, glm::ivec2{viewport.origin.x - 1, 270},
                                 glm::ivec2{viewport.origin.x + viewport.size.x, 270}}) {
        Click(bar);
        EXPECT_EQ(log.Count(GameEventType::LevelStart), 0) << bar.x;
    }
    // The road starts the run: low on the screen, above the banner's strip.
    Click(WindowPoint(engine::Vec2{0.5f, 0.3f} * glm::vec2{viewport.size}));
    EXPECT_EQ(log.Count(GameEventType::LevelStart), 1);
}

}  // namespace
}  // namespace game::testing
