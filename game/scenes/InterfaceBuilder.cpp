#include "game/scenes/InterfaceBuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/CanvasSortOrder.h"
#include "game/frame/LayerNo.h"
#include "game/frame/TagName.h"
#include "game/kit/InterfaceKit.h"
#include "game/ui/menus/DebugButtonWindowBuilder.h"
#include "game/ui/menus/HomeWindowBuilder.h"
#include "game/ui/menus/InterfaceWindows.h"
#include "game/ui/menus/SettingWindowBuilder.h"
#include "game/ui/menus/SkinShopWindowBuilder.h"
#include "game/ui/menus/UIManager.h"
#include "game/ui/menus/UIManagerFB.h"
#include "game/ui/play/AdCreativeFailedWindowBuilder.h"
#include "game/ui/play/AdCreativeResultWindowBuilder.h"
#include "game/ui/play/FailedWindowBuilder.h"
#include "game/ui/play/LeaderboardResultWindowBuilder.h"
#include "game/ui/play/NoticeWindowTemplate.h"
#include "game/ui/play/PlayingWindowHandler.h"
#include "game/ui/play/PlayingWindowTemplate.h"
#include "game/ui/play/ResultWindowBuilder.h"
#include "game/ui/play/SkinRewardWindowBuilder.h"

namespace game {
namespace {

constexpr engine::Vec2 ReferenceResolution{1080.0f, 1920.0f};
constexpr float MatchWidthOrHeight = 0.5f;

}  // namespace

engine::SceneObject& AddWindowRoot(engine::SceneObject& ui, const std::string& name, bool withCanvas) {
    engine::SceneObject& window = kit::AddFill(ui, name).GetSceneObject();
    window.AddComponent<engine::CanvasGroup>();
    if (withCanvas) {
        window.AddComponent<engine::Canvas>().SetOverrideSorting(false);
    }
    return window;
}

engine::SceneObject& BuildInterface(engine::Scene& scene, const MainSceneSetup& setup) {
    engine::SceneObject& ui = scene.CreateObject("UI");
    ui.SetLayer(LayerNo::UI);
    ui.AddComponent<engine::RectTransform>();
    auto& canvas = ui.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::CanvasRenderMode::ScreenSpaceOverlay);
    canvas.SetReferenceResolution(ReferenceResolution);
    canvas.SetMatchWidthOrHeight(MatchWidthOrHeight);
    canvas.SetSortOrder(CanvasSortOrder::WINDOWS);

    const bool adCreative = setup.build.adCreativeMode;
    // Only the normal game's manager switches window canvases, so only its windows carry one.
    const bool withCanvas = !adCreative;
    InterfaceWindows windows;

    // Home window.
    {
        engine::SceneObject& window = AddWindowRoot(ui, "HomeWindow", withCanvas);
        BuildHomeWindow(window);
        windows.home = &window;
    }

    // Playing window (the HUD).
    {
        engine::SceneObject& window = AddWindowRoot(ui, "PlayingWindow", withCanvas);
        window.SetTag(TagName::PLAYING_WINDOW);
        PlayingWindowTemplate().Build(window);
        windows.playing = &window;
    }

    // Notice window: praise and door banners; no manager shows or hides it.
    NoticeWindowTemplate().Build(AddWindowRoot(ui, "NoticeWindow", false));

    // Skin shop, opened from the home window over it.
    {
        engine::SceneObject& window = AddWindowRoot(ui, "SkinShopWindow", withCanvas);
        BuildSkinShopWindow(window);
        windows.skinShop = &window;
    }

    // Settings, a pop-up over the home window.
    {
        engine::SceneObject& window = AddWindowRoot(ui, "SettingWindow", withCanvas);
        BuildSettingWindow(window);
        windows.setting = &window;
    }

    // End-of-level windows: the result and failed windows, or the ad-creative mode's pair.
    if (adCreative) {
        engine::SceneObject& result = AddWindowRoot(ui, "TemplateResultWindow", withCanvas);
        BuildAdCreativeResultWindow(result);
        windows.templateResult = &result;
        engine::SceneObject& failed = AddWindowRoot(ui, "TemplateFailedWindow", withCanvas);
        BuildAdCreativeFailedWindow(failed);
        windows.templateFailed = &failed;
    } else {
        engine::SceneObject& result = AddWindowRoot(ui, "ResultWindow", withCanvas);
        result.SetTag(TagName::RESULT_WINDOW);
        BuildResultWindow(result);
        windows.result = &result;
        engine::SceneObject& failed = AddWindowRoot(ui, "FailedWindow", withCanvas);
        BuildFailedWindow(failed);
        windows.failed = &failed;
        engine::SceneObject& skinReward = AddWindowRoot(ui, "SkinRewardWindow", withCanvas);
        BuildSkinRewardWindow(skinReward);
        windows.skinReward = &skinReward;
        // The leaderboard, opened from the home window over it.
        engine::SceneObject& leaderboard = AddWindowRoot(ui, "LeaderboardWindow", withCanvas);
        BuildLeaderboardResultWindow(leaderboard);
        windows.leaderboard = &leaderboard;
        // Over every other window, so that the debug tooling can always be reached.
        engine::SceneObject& debugButton = AddWindowRoot(ui, "DebugButtonWindow", withCanvas);
        BuildDebugButtonWindow(debugButton);
        windows.debugButton = &debugButton;
    }

    if (adCreative) {
        ui.AddComponent<UIManagerFB>(windows);
    } else {
        ui.AddComponent<UIManager>(&canvas, windows);
    }
    return ui;
}

}  // namespace game
