// The windows that lay out inside the screen's safe area: the HUD, the notices, the home window and
// the end-of-level windows and the shop keep their parts clear of a notch and the home indicator,
// and follow the screen when it changes; the advert banner keeps above the home indicator, under
// those parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"
#include "game/device/DeviceScreen.h"
#include "game/ui/menus/HomeWindowBuilder.h"
#include "game/ui/menus/SkinShopWindowBuilder.h"
#include "game/ui/play/FailedWindowBuilder.h"
#include "game/ui/play/FailedWindowHandler.h"
#include "game/ui/play/ResultWindowBuilder.h"
#include "tests/game/ui/play/HudFixture.h"

namespace game::testing {
namespace {

class SafeAreaWindowsTest : public HudFixture {
protected:
    ~SafeAreaWindowsTest() override { DeviceScreen::SetSimulatedNotch(NotchSimulation::None()); }

    void SetUp() override {
        DeviceScreen::SetScreen(ScreenSize);
        StartWindows(1);
        engine::Runtime::BuildScope scope(*runtime);
        homeWindow = &AddWindowRoot(Ui(), "HomeWindow", false);
        BuildHomeWindow(*homeWindow);
        resultWindow = &AddWindowRoot(Ui(), "ResultWindow", false);
        BuildResultWindow(*resultWindow);
        failedWindow = &AddWindowRoot(Ui(), "FailedWindow", false);
        BuildFailedWindow(*failedWindow);
        shopWindow = &AddWindowRoot(Ui(), "SkinShopWindow", false);
        BuildSkinShopWindow(*shopWindow);
    }

    struct Window {
        std::string name;
        engine::SceneObject* root;
        // A part at the top and one at the bottom of the window's layout.
        std::string topPart;
        std::string bottomPart;
    };
    std::vector<Window> Windows() const {
        return {{"HUD", playingWindow, "LevelText", "OnboardingCollectWeights"},
                {"notices", noticeWindow, "SaveFailureStrip", ""},
                {"home", homeWindow, "StoredCoinArea", "Upgrades"},
                {"result", resultWindow, "StoredCoinArea", "GiftProgress"},
                {"failed", failedWindow, "DebugReviveButton", "RetryPanel"},
                {"shop", shopWindow, "StoredCoinArea", "UnlockButton"}};
    }

    // The lowest and highest screen y of a part, in pixels.
    static engine::Vec2 Span(engine::SceneObject& window, const std::string& part) {
        const auto corners = Find(window, part)->GetComponent<engine::RectTransform>()->WorldCorners();
        return {corners[0].y, corners[2].y};
    }

    engine::SceneObject* homeWindow = nullptr;
    engine::SceneObject* resultWindow = nullptr;
    engine::SceneObject* failedWindow = nullptr;
    engine::SceneObject* shopWindow = nullptr;
};

TEST_F(SafeAreaWindowsTest, EachWindowsSafeAreaPanelPadsItsPartsOffTheNotch) {
    Step();
    const std::vector<Window> windows = Windows();
    struct Plain {
        engine::Vec2 top;
        engine::Vec2 bottom;
    };
    std::vector<Plain> plain;
    for (const Window& window : windows) {
        // Right under the window root: only full-screen parts (a dim, confetti) stay outside it.
        EXPECT_NE(window.root->GetTransform().Find("SafeArea"), nullptr) << window.name;
        plain.push_back({Span(*window.root, window.topPart), window.bottomPart.empty()
                                                                 ? engine::Vec2{0.0f}
                                                                 : Span(*window.root, window.bottomPart)});
    }

    const NotchSimulation notch = NotchSimulation::TallPhone();
    DeviceScreen::SetSimulatedNotch(notch);
    Step();
    const float notchBand = notch.top * ScreenSize.y;
    const float indicatorBand = notch.bottom * ScreenSize.y;
    for (size_t index = 0; index < windows.size(); ++index) {
        const Window& window = windows[index];
        SCOPED_TRACE(window.name);
        const auto safe =
            Find(*window.root, "SafeArea")->GetComponent<engine::RectTransform>()->WorldCorners();
        EXPECT_NEAR(safe[0].y, indicatorBand, 0.01f);
        EXPECT_NEAR(safe[2].y, ScreenSize.y - notchBand, 0.01f);
        EXPECT_NEAR(safe[0].x, 0.0f, 0.01f);
        EXPECT_NEAR(safe[2].x, ScreenSize.x, 0.01f);

        // The parts move with the edge they hang from, so they keep their margins inside the band.
        const engine::Vec2 top = Span(*window.root, window.topPart);
        EXPECT_NEAR(top.y, plain[index].top.y - notchBand, 0.01f);
        EXPECT_LT(top.y, ScreenSize.y - notchBand);
        if (!window.bottomPart.empty()) {
            const float bottom = Span(*window.root, window.bottomPart).x;
            EXPECT_GT(bottom, plain[index].bottom.x);
            EXPECT_GT(bottom, indicatorBand);
        }
    }

    // A screen that loses its cut-out gets the whole height back on the next frame.
    DeviceScreen::SetSimulatedNotch(NotchSimulation::None());
    Step();
    for (size_t index = 0; index < windows.size(); ++index) {
        const Window& window = windows[index];
        EXPECT_NEAR(Span(*window.root, window.topPart).y, plain[index].top.y, 0.01f) << window.name;
    }
}

// A notch and a home indicator on the widest screen the game is drawn on (9:16) leave the end
// windows the least height: their parts, top to bottom, still keep out of each other.
TEST_F(SafeAreaWindowsTest, TheEndWindowsPartsKeepApartInTheShortestSafeArea) {
    DeviceScreen::SetSimulatedNotch(NotchSimulation::TallPhone());
    // The failed window's title drops into its place as the window opens.
    failedWindow->GetComponent<FailedWindowHandler>()->WindowWillAppear();
    Step(60);
    const std::vector<std::pair<engine::SceneObject*, std::vector<std::string>>> columns{
        {resultWindow, {"ClearLevelText", "Title", "RewardCard", "NextLevelButton", "GiftProgress"}},
        {failedWindow, {"TitleText", "Icon", "ReviveButton", "RetryPanel"}}};
    for (const auto& [window, parts] : columns) {
        for (size_t below = 1; below < parts.size(); ++below) {
            EXPECT_GE(Span(*window, parts[below - 1]).x, Span(*window, parts[below]).y)
                << parts[below - 1] << " over " << parts[below];
        }
    }
}

TEST_F(SafeAreaWindowsTest, TheAdvertBannerSitsOnTheSafeAreasBottomEdgeUnderTheWindowsParts) {
    services->Adverts().ShowBanner({});
    Step(2);
    engine::SceneObject* overlay = runtime->Scenes().KeepAliveScene().FindRoot("AdvertOverlay");
    ASSERT_NE(overlay, nullptr);
    engine::SceneObject& banner = *Find(*overlay, "BannerStrip");
    ASSERT_TRUE(banner.ActiveInHierarchy());
    EXPECT_NEAR(Span(*overlay, "BannerStrip").x, 0.0f, 0.01f);

    const NotchSimulation notch = NotchSimulation::TallPhone();
    DeviceScreen::SetSimulatedNotch(notch);
    Step();
    const engine::Vec2 strip = Span(*overlay, "BannerStrip");
    EXPECT_NEAR(strip.x, notch.bottom * ScreenSize.y, 0.01f);
    for (const Window& window : Windows()) {
        if (!window.bottomPart.empty()) {
            EXPECT_GE(Span(*window.root, window.bottomPart).x, strip.y) << window.name;
        }
    }
}

}  // namespace
}  // namespace game::testing
