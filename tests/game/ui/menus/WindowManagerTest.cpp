#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/SystemEventType.h"
#include "game/scenes/InterfaceBuilder.h"
#include "game/ui/menus/DebugButtonWindowBuilder.h"
#include "game/ui/menus/FindWindowManager.h"
#include "game/ui/menus/IGameWindow.h"
#include "game/ui/menus/UIManager.h"
#include "game/ui/menus/UIManagerFB.h"
#include "tests/game/ui/InterfaceFixture.h"

namespace game::testing {
namespace {

// A window behaviour that records its callbacks with the state of its canvas at that moment.
class RecordingWindow final : public engine::Behaviour, public IGameWindow {
public:
    void WindowWillAppear() override { Record("WillAppear"); }
    void WindowDidAppear() override { Record("DidAppear"); }
    void WindowWillDisappear() override { Record("WillDisappear"); }
    void WindowDidDisappear() override { Record("DidDisappear"); }

    std::vector<std::string> calls;
    std::vector<bool> canvasOn;

private:
    void Record(const char* call) {
        calls.emplace_back(call);
        const engine::Canvas* canvas = GetComponent<engine::Canvas>();
        canvasOn.push_back(canvas && canvas->Enabled());
    }
};

using Calls = std::vector<std::string>;
const Calls HidePair{"WillDisappear", "DidDisappear"};
const Calls ShowPair{"WillAppear", "DidAppear"};

class WindowManagerTest : public InterfaceFixture {
protected:
    // Every window of both build modes. Home, the HUD and the debug button are plain windows; the
    // others hear their fades.
    void StartManager(bool adCreative, Options options = {}) {
        options.build.adCreativeMode = adCreative;
        Start(options, [&](engine::SceneObject& root) {
            InterfaceWindows windows;
            windows.home = home = &AddWindowRoot(root, "HomeWindow", true);
            windows.playing = playing = &AddWindowRoot(root, "PlayingWindow", true);
            windows.debugButton = debugButton = &AddWindowRoot(root, "DebugButtonWindow", true);
            BuildDebugButtonWindow(*debugButton);
            for (auto [slot, name] :
                 {std::pair{&windows.result, "ResultWindow"}, std::pair{&windows.failed, "FailedWindow"},
                  std::pair{&windows.templateResult, "TemplateResultWindow"},
                  std::pair{&windows.templateFailed, "TemplateFailedWindow"},
                  std::pair{&windows.setting, "SettingWindow"},
                  std::pair{&windows.skinShop, "SkinShopWindow"},
                  std::pair{&windows.skinReward, "SkinRewardWindow"},
                  std::pair{&windows.debugMenu, "DebugMenuWindow"}}) {
                engine::SceneObject& window = AddWindowRoot(root, name, true);
                window.AddComponent<RecordingWindow>();
                *slot = &window;
            }
            result = windows.result;
            failed = windows.failed;
            templateResult = windows.templateResult;
            templateFailed = windows.templateFailed;
            setting = windows.setting;
            skinShop = windows.skinShop;
            skinReward = windows.skinReward;
            debugMenu = windows.debugMenu;
            if (adCreative) {
                manager = &root.AddComponent<UIManagerFB>(windows);
            } else {
                manager = &root.AddComponent<UIManager>(rootCanvas, windows);
            }
        });
    }

    static RecordingWindow& Recorder(engine::SceneObject* window) {
        return *window->GetComponent<RecordingWindow>();
    }
    static Calls& CallsOf(engine::SceneObject* window) { return Recorder(window).calls; }
    static engine::CanvasGroup& Group(engine::SceneObject* window) {
        return *window->GetComponent<engine::CanvasGroup>();
    }
    static bool CanvasOn(engine::SceneObject* window) {
        return window->GetComponent<engine::Canvas>()->Enabled();
    }
    void ClearCalls() {
        for (engine::SceneObject* window :
             {result, failed, templateResult, templateFailed, setting, skinShop, skinReward, debugMenu}) {
            Recorder(window).calls.clear();
            Recorder(window).canvasOn.clear();
        }
    }

    WindowManager* manager = nullptr;
    engine::SceneObject* home = nullptr;
    engine::SceneObject* playing = nullptr;
    engine::SceneObject* result = nullptr;
    engine::SceneObject* failed = nullptr;
    engine::SceneObject* templateResult = nullptr;
    engine::SceneObject* templateFailed = nullptr;
    engine::SceneObject* setting = nullptr;
    engine::SceneObject* skinShop = nullptr;
    engine::SceneObject* skinReward = nullptr;
    engine::SceneObject* debugButton = nullptr;
    engine::SceneObject* debugMenu = nullptr;
};

TEST_F(WindowManagerTest, StartUpHidesEveryWindowAndGivesEachGameWindowOneHidePair) {
    StartManager(false);
    Step();
    for (engine::SceneObject* window : {result, failed, setting, skinShop, skinReward, debugMenu}) {
        SCOPED_TRACE(window->Name());
        EXPECT_EQ(CallsOf(window), HidePair);
        // The canvas goes off after DidDisappear, never before.
        EXPECT_EQ(Recorder(window).canvasOn, (std::vector<bool>{true, true}));
        EXPECT_FALSE(CanvasOn(window));
    }
    for (engine::SceneObject* window :
         {home, playing, setting, skinShop, result, failed, skinReward, debugButton, debugMenu}) {
        SCOPED_TRACE(window->Name());
        EXPECT_EQ(Group(window).Alpha(), 0.0f);
        EXPECT_FALSE(Group(window).Interactable());
        EXPECT_FALSE(Group(window).BlocksRaycasts());
    }
    // A window without the callbacks keeps its canvas.
    EXPECT_TRUE(CanvasOn(home));
    EXPECT_TRUE(CanvasOn(playing));
    EXPECT_TRUE(CanvasOn(debugButton));
    // The ad-creative windows are not this manager's.
    EXPECT_TRUE(CallsOf(templateResult).empty());
    EXPECT_EQ(Group(templateResult).Alpha(), 1.0f);
}

TEST_F(WindowManagerTest, FlagsFollowAtOnceAndTheCallbacksWaitForTheDelayedFade) {
    StartManager(false);
    Step();
    ClearCalls();
    manager->SetWindowVisible(WindowType::Result, true, 0.5f, 0.25f);
    EXPECT_TRUE(Group(result).Interactable());
    EXPECT_TRUE(Group(result).BlocksRaycasts());
    EXPECT_EQ(Group(result).Alpha(), 0.0f);

    RunFor(0.2);
    EXPECT_TRUE(CallsOf(result).empty());
    EXPECT_FALSE(CanvasOn(result));
    RunFor(0.1);
    EXPECT_EQ(CallsOf(result), Calls{"WillAppear"});
    // Switched on before the window hears that it appears.
    EXPECT_EQ(Recorder(result).canvasOn, std::vector<bool>{true});
    EXPECT_LT(Group(result).Alpha(), 1.0f);
    RunFor(0.5);
    EXPECT_EQ(CallsOf(result), ShowPair);
    EXPECT_EQ(Group(result).Alpha(), 1.0f);

    // Shown again while visible: the pair again, since the manager keeps no record.
    manager->SetWindowVisible(WindowType::Result, true, 0.0f, 0.0f);
    Step(2);
    EXPECT_EQ(CallsOf(result), (Calls{"WillAppear", "DidAppear", "WillAppear", "DidAppear"}));

    manager->SetWindowVisible(WindowType::Result, false, 0.0f, 0.0f);
    EXPECT_FALSE(Group(result).Interactable());
    Step(2);
    EXPECT_EQ(Group(result).Alpha(), 0.0f);
    EXPECT_FALSE(CanvasOn(result));
}

TEST_F(WindowManagerTest, LevelStartSwapsHomeForTheHud) {
    StartManager(false);
    InGameEvents::Trigger(GameEventType::StageLoaded);
    Step(2);
    EXPECT_EQ(Group(home).Alpha(), 1.0f);
    EXPECT_TRUE(Group(home).Interactable());

    InGameEvents::Trigger(GameEventType::LevelStart);
    Step(2);
    EXPECT_EQ(Group(home).Alpha(), 0.0f);
    EXPECT_FALSE(Group(home).BlocksRaycasts());
    EXPECT_EQ(Group(playing).Alpha(), 1.0f);
    EXPECT_TRUE(Group(playing).BlocksRaycasts());
}

struct EndOfLevelCase {
    const char* name;
    bool adCreative;
    GameEventType event;
    double pause;
};

class EndOfLevelTest : public WindowManagerTest, public ::testing::WithParamInterface<EndOfLevelCase> {
protected:
    engine::SceneObject* Expected() const {
        const bool clear = GetParam().event == GameEventType::LevelClear;
        if (GetParam().adCreative) {
            return clear ? templateResult : templateFailed;
        }
        return clear ? result : failed;
    }
};

TEST_P(EndOfLevelTest, HidesTheHudAtOnceThenFadesTheEndWindowInAfterThePause) {
    const EndOfLevelCase& param = GetParam();
    StartManager(param.adCreative);
    InGameEvents::Trigger(GameEventType::LevelStart);
    Step(2);
    ClearCalls();

    InGameEvents::Trigger(param.event);
    EXPECT_FALSE(Group(playing).Interactable());
    Step(2);
    EXPECT_EQ(Group(playing).Alpha(), 0.0f);

    RunFor(param.pause - 0.1);
    EXPECT_TRUE(CallsOf(Expected()).empty());
    RunFor(0.15);
    EXPECT_EQ(CallsOf(Expected()), Calls{"WillAppear"});
    EXPECT_GT(Group(Expected()).Alpha(), 0.0f);
    EXPECT_LT(Group(Expected()).Alpha(), 1.0f);
    RunFor(0.3);
    EXPECT_EQ(CallsOf(Expected()), ShowPair);
    EXPECT_EQ(Group(Expected()).Alpha(), 1.0f);
    for (engine::SceneObject* other : {result, failed, templateResult, templateFailed}) {
        if (other != Expected()) {
            EXPECT_TRUE(CallsOf(other).empty()) << other->Name();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Managers, EndOfLevelTest,
    ::testing::Values(EndOfLevelCase{"Clear", false, GameEventType::LevelClear, 2.0},
                      EndOfLevelCase{"Death", false, GameEventType::PlayerDeath, 1.0},
                      EndOfLevelCase{"ClearAdCreative", true, GameEventType::LevelClear, 2.0},
                      EndOfLevelCase{"DeathAdCreative", true, GameEventType::PlayerDeath, 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowManagerTest, ASecondDeathAfterAReviveStartsTheDeathRoutineAgain) {
    StartManager(false);
    InGameEvents::Trigger(GameEventType::PlayerDeath);
    RunFor(1.5);
    // What the failed window's revive does.
    manager->SetWindowVisible(WindowType::Failed, false, 0.0f, 0.0f);
    manager->SetWindowVisible(WindowType::Playing, true, 0.0f, 0.0f);
    Step(2);
    EXPECT_FALSE(CanvasOn(failed));
    EXPECT_EQ(Group(playing).Alpha(), 1.0f);
    ClearCalls();

    InGameEvents::Trigger(GameEventType::PlayerDeath);
    RunFor(1.5);
    EXPECT_EQ(CallsOf(failed), ShowPair);
    EXPECT_TRUE(CanvasOn(failed));
    EXPECT_EQ(Group(playing).Alpha(), 0.0f);
}

// Each manager holds exactly its own windows of the table of types, whatever the interface has.
struct HeldTypesCase {
    const char* name;
    bool adCreative;
    std::vector<WindowType> held;
};

class HeldTypesTest : public WindowManagerTest, public ::testing::WithParamInterface<HeldTypesCase> {};

TEST_P(HeldTypesTest, AManagerHoldsExactlyItsOwnWindowTypes) {
    StartManager(GetParam().adCreative);
    const std::vector<WindowType>& held = GetParam().held;
    for (int32_t value = 0; value <= static_cast<int32_t>(WindowType::DebugMenu); ++value) {
        const auto type = static_cast<WindowType>(value);
        EXPECT_EQ(manager->HoldsWindow(type), std::find(held.begin(), held.end(), type) != held.end())
            << value;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Managers, HeldTypesTest,
    ::testing::Values(HeldTypesCase{"Normal",
                                    false,
                                    {WindowType::Home, WindowType::Playing, WindowType::Setting,
                                     WindowType::SkinShop, WindowType::Result, WindowType::Failed,
                                     WindowType::SkinReward, WindowType::DebugButton, WindowType::DebugMenu}},
                      HeldTypesCase{
                          "AdCreative",
                          true,
                          {WindowType::Home, WindowType::Playing, WindowType::Setting, WindowType::SkinShop,
                           WindowType::TemplateResult, WindowType::TemplateFailed}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowManagerTest, TypesAManagerDoesNotHoldAreIgnored) {
    StartManager(false);
    Step();
    ClearCalls();
    for (WindowType type : {WindowType::TemplateResult, WindowType::TemplateFailed}) {
        manager->SetWindowVisible(type, false, 0.0f, 0.0f);
    }
    Step(2);
    EXPECT_TRUE(CallsOf(templateResult).empty());
    EXPECT_TRUE(CallsOf(templateFailed).empty());
    EXPECT_EQ(Group(templateResult).Alpha(), 1.0f);
}

TEST_F(WindowManagerTest, TheDebugButtonWaitsForRuntimeDebuggingThenOpensTheDebugMenu) {
    Options options;
    // After a clear, so that the cross-promotion tile is up on the home window.
    options.save = [](SaveData& save) { save.ClearCount = 1; };
    StartManager(false, options);
    InGameEvents::Trigger(GameEventType::StageLoaded);
    Step(2);
    ASSERT_TRUE(services->CrossPromotion().IsShown());
    EXPECT_EQ(Group(debugButton).Alpha(), 0.0f);
    const auto& button =
        *debugButton->GetTransform().Find("DebugMenuButton")->GetComponent<engine::RectTransform>();
    ClearCalls();

    // Hidden, it takes no press.
    Tap(button);
    Step(2);
    EXPECT_TRUE(CallsOf(debugMenu).empty());
    EXPECT_TRUE(services->CrossPromotion().IsShown());

    InGameEvents::Trigger(SystemEventType::RuntimeDebugEnabled);
    EXPECT_TRUE(Group(debugButton).Interactable());
    Step(2);
    EXPECT_EQ(Group(debugButton).Alpha(), 1.0f);
    EXPECT_TRUE(CallsOf(debugMenu).empty());

    Tap(button);
    Step(2);
    EXPECT_EQ(CallsOf(debugMenu), ShowPair);
    EXPECT_EQ(Group(debugMenu).Alpha(), 1.0f);
    EXPECT_FALSE(services->CrossPromotion().IsShown());
}

TEST_F(WindowManagerTest, TheAdCreativeManagerHoldsItsOwnWindowsAndNeverSwitchesCanvases) {
    StartManager(true);
    Step();
    // Home stays as the scene shows it; the others got their hide pair, canvases on.
    EXPECT_EQ(Group(home).Alpha(), 1.0f);
    EXPECT_EQ(Group(playing).Alpha(), 0.0f);
    for (engine::SceneObject* window : {templateResult, templateFailed, setting, skinShop}) {
        EXPECT_EQ(Group(window).Alpha(), 0.0f) << window->Name();
        EXPECT_EQ(CallsOf(window), HidePair) << window->Name();
        EXPECT_TRUE(CanvasOn(window)) << window->Name();
    }
    for (engine::SceneObject* window : {result, skinReward, debugMenu}) {
        EXPECT_TRUE(CallsOf(window).empty()) << window->Name();
    }

    // No reaction to the level being loaded: home is not faded again.
    InGameEvents::Trigger(GameEventType::StageLoaded);
    Step(2);
    EXPECT_FALSE(services->CrossPromotion().IsShown());
}

struct PromotionCase {
    const char* name;
    int clearCount;
    engine::BuildRegion region;
    bool shown;
};

class CrossPromotionTest : public WindowManagerTest, public ::testing::WithParamInterface<PromotionCase> {};

TEST_P(CrossPromotionTest, StageLoadedAsksForItOnlyAfterAClearOutsideTheChineseBuild) {
    const PromotionCase& param = GetParam();
    Options options;
    options.buildRegion = param.region;
    options.save = [&](SaveData& save) { save.ClearCount = param.clearCount; };
    StartManager(false, options);
    InGameEvents::Trigger(GameEventType::StageLoaded);
    Step(2);
    EXPECT_EQ(services->CrossPromotion().IsShown(), param.shown);
    EXPECT_EQ(Group(home).Alpha(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Regions, CrossPromotionTest,
                         ::testing::Values(PromotionCase{"FirstLevel", 0, engine::BuildRegion::Global, false},
                                           PromotionCase{"AfterAClear", 1, engine::BuildRegion::Global, true},
                                           PromotionCase{"ChineseBuild", 3, engine::BuildRegion::China,
                                                         false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowManagerTest, WindowsFindTheirManagerAmongTheirParents) {
    engine::SceneObject* deep = nullptr;
    engine::SceneObject* outside = nullptr;
    StartManager(false);
    {
        engine::Runtime::BuildScope scope(*runtime);
        deep = &result->CreateChild("Panel").CreateChild("Button");
        outside = &main->CreateObject("Elsewhere");
    }
    EXPECT_EQ(FindWindowManager(*deep), manager);
    EXPECT_EQ(FindWindowManager(Ui()), manager);
    EXPECT_EQ(FindWindowManager(*outside), nullptr);
}

TEST_F(WindowManagerTest, TheAdCreativeManagerIsFoundToo) {
    StartManager(true);
    EXPECT_EQ(FindWindowManager(*templateFailed), manager);
}

TEST_F(WindowManagerTest, TheEndRoutineAndTheEventsEndWithTheManager) {
    StartManager(false);
    InGameEvents::Trigger(GameEventType::LevelClear);
    Step();
    ClearCalls();
    runtime->Destroy(*dynamic_cast<UIManager*>(manager));
    Step();
    InGameEvents::Trigger(GameEventType::PlayerDeath);
    RunFor(2.5);
    EXPECT_TRUE(CallsOf(result).empty());
    EXPECT_TRUE(CallsOf(failed).empty());
}

}  // namespace
}  // namespace game::testing
