// The windows that lay out inside the screen's safe area: the HUD, the notices, the home window and
// the shop keep their parts clear of a notch and the home indicator, and follow the screen when it
// changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/device/DeviceScreen.h"
#include "game/ui/menus/HomeWindowBuilder.h"
#include "game/ui/menus/SkinShopWindowBuilder.h"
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
                {"shop", shopWindow, "StoredCoinArea", "UnlockButton"}};
    }

    // The lowest and highest screen y of a part, in pixels.
    static engine::Vec2 Span(engine::SceneObject& window, const std::string& part) {
        const auto corners = Find(window, part)->GetComponent<engine::RectTransform>()->WorldCorners();
        return {corners[0].y, corners[2].y};
    }

    engine::SceneObject* homeWindow = nullptr;
    engine::SceneObject* shopWindow = nullptr;
};

TEST_F(SafeAreaWindowsTest, EachWindowsSafeAreaIsItsFirstPanelAndPadsItsPartsOffTheNotch) {
    Step();
    const std::vector<Window> windows = Windows();
    struct Plain {
        engine::Vec2 top;
        engine::Vec2 bottom;
    };
    std::vector<Plain> plain;
    for (const Window& window : windows) {
        EXPECT_EQ(window.root->GetTransform().GetChild(0).GetSceneObject().Name(), "SafeArea") << window.name;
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

}  // namespace
}  // namespace game::testing
