// The end-of-level windows in a small main scene of their own on the test host: the real settings
// assets and terms table, an empty data folder, the publisher services with interactive adverts
// (the test settles each one), the save data and the scene transition, and an interface root with
// its window manager, a bare playing window and the windows under test (with `withSkinReward` the
// skin reward window, with `withSkinProgress` the skin progress window, and the preview stage they
// show). "Main" is registered, so a reload really
// rebuilds the scene; the fixture counts the builds.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "game/frame/AdsEventType.h"
#include "game/frame/BuildSettings.h"
#include "game/frame/GameSetting.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/SaveDataManager.h"
#include "game/scenes/FadeManagerTemplate.h"
#include "game/scenes/InterfaceBuilder.h"
#include "game/ui/menus/InterfaceWindows.h"
#include "game/ui/menus/SkinDisplayTemplate.h"
#include "game/ui/menus/UIManager.h"
#include "game/ui/menus/UIManagerFB.h"
#include "game/ui/play/AdCreativeFailedWindowBuilder.h"
#include "game/ui/play/AdCreativeResultWindowBuilder.h"
#include "game/ui/play/FailedWindowBuilder.h"
#include "game/ui/play/ResultWindowBuilder.h"
#include "game/ui/play/SkinProgressWindowBuilder.h"
#include "game/ui/play/SkinRewardWindowBuilder.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/game/support/RewardedVideoRelay.h"
#include "tests/game/support/TestHost.h"

namespace game::testing {

class EndWindowFixture : public ::testing::Test {
protected:
    static constexpr float VideoLoadSeconds = 0.1f;

    std::filesystem::path Settings() const { return host.Settings(); }

    // Changes fields of a settings asset; call before Start.
    void PatchSetting(const std::string& file, const nlohmann::json& changes) {
        host.PatchSetting(file, changes);
    }

    // Loads "Main" and runs until a rewarded video is ready. `prepare` changes the save data
    // before the windows wake.
    void Start(bool adCreative = false, std::function<void(SaveData&)> prepare = {}) {
        adCreative_ = adCreative;
        prepare_ = std::move(prepare);
        engine::ServicesOptions options;
        options.adverts = engine::AdvertPolicy::Interactive;
        options.advertTimings.rewardedLoadSeconds = VideoLoadSeconds;
        // The windows' own rules decide here: the advert service shows every interstitial asked for.
        options.interstitials = {.firstLevel = 0, .secondsBetween = 0.0};
        GameHost& game = host.Start(options);
        services = &game.Services();
        runtime = &game.Runtime();
        relay.emplace(services->Adverts());
        runtime->Scenes().Register("Main", 1, [this](engine::Scene& scene) { BuildMain(scene); });
        runtime->Scenes().LoadScene("Main");
        runtime->Step();
        runtime->Step();
        ASSERT_EQ(mainBuilds, 1);
        ASSERT_TRUE(GameSetting::Instance()->Problems().empty())
            << GameSetting::Instance()->Problems().front();
        ASSERT_TRUE(runtime->RunUntil([&] { return Adverts().IsRewardedVideoAvailable(); }, 2.0));
    }

    void BuildMain(engine::Scene& scene) {
        ++mainBuilds;
        host.AddManagers(scene,
                         {.build = BuildSettings::Fields{.adCreativeMode = adCreative_}, .events = false});
        FadeManagerTemplate().Build(scene.CreateObject(FadeManagerTemplate().Name()));
        scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        if (prepare_ && mainBuilds == 1) {
            // The save data wakes with the scene; change it once it has loaded, before the windows.
            scene.CreateObject("Prepare").AddComponent<PrepareSave>(prepare_);
        }

        engine::SceneObject& ui = scene.CreateObject("UI");
        ui.AddComponent<engine::RectTransform>();
        auto& canvas = ui.AddComponent<engine::Canvas>();
        canvas.SetRenderMode(engine::CanvasRenderMode::ScreenSpaceOverlay);
        canvas.SetReferenceResolution({1080.0f, 1920.0f});
        InterfaceWindows windows;
        windows.playing = &AddWindowRoot(ui, "PlayingWindow", !adCreative_);
        if (adCreative_) {
            windows.templateResult = &AddWindowRoot(ui, "TemplateResultWindow", false);
            templateResult = &BuildAdCreativeResultWindow(*windows.templateResult);
            windows.templateFailed = &AddWindowRoot(ui, "TemplateFailedWindow", false);
            templateFailed = &BuildAdCreativeFailedWindow(*windows.templateFailed);
            ui.AddComponent<UIManagerFB>(windows);
        } else {
            windows.result = &AddWindowRoot(ui, "ResultWindow", true);
            result = &BuildResultWindow(*windows.result);
            windows.failed = &AddWindowRoot(ui, "FailedWindow", true);
            failed = &BuildFailedWindow(*windows.failed);
            if (withSkinReward || withSkinProgress) {
                SkinDisplayTemplate().Build(scene.CreateObject(SkinDisplayTemplate().Name()));
            }
            if (withSkinReward) {
                windows.skinReward = &AddWindowRoot(ui, "SkinRewardWindow", true);
                skinReward = &BuildSkinRewardWindow(*windows.skinReward);
            }
            if (withSkinProgress) {
                skinProgress = &BuildSkinProgressWindow(AddWindowRoot(ui, "SkinProgressWindow", true));
            }
            ui.AddComponent<UIManager>(&canvas, windows);
        }
    }

    engine::LocalAdvertService& Adverts() {
        return static_cast<engine::LocalAdvertService&>(services->Adverts());
    }
    SaveData& Save() { return SaveDataManager::Instance()->Data(); }
    WindowManager& Manager() {
        engine::SceneObject* ui = runtime->Scenes().FindScene("Main")->FindRoot("UI");
        WindowManager* manager = ui->GetComponent<UIManager>();
        if (!manager) {
            manager = ui->GetComponent<UIManagerFB>();
        }
        return *manager;
    }
    // The advert on screen now, if any.
    std::optional<engine::AdvertKind> ShowingAdvert() {
        const auto showing = services->Adverts().Showing();
        return showing ? std::optional(showing->kind) : std::nullopt;
    }
    // Closes the advert on screen after letting it run to its end, or before it.
    void FinishAdvert(bool watched) {
        ASSERT_TRUE(services->Adverts().Showing().has_value());
        if (watched) {
            runtime->RunUntil([&] { return !services->Adverts().Showing(); }, 10.0);
        } else {
            services->Adverts().CloseAdvert();
        }
        runtime->Step();
        runtime->Step();
    }
    // A window of the interface of the latest build of "Main", by its object's name.
    engine::SceneObject& UiWindow(std::string_view name) {
        return runtime->Scenes()
            .FindScene("Main")
            ->FindRoot("UI")
            ->GetTransform()
            .Find(name)
            ->GetSceneObject();
    }
    // The descendant at a path of child names such as "RewardCard/RVGauge", or null.
    static engine::Transform* Find(engine::SceneObject& root, std::string_view path) {
        engine::Transform* node = &root.GetTransform();
        while (node && !path.empty()) {
            const size_t slash = path.find('/');
            node = node->Find(path.substr(0, slash));
            path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        }
        return node;
    }
    static bool IsShown(const engine::SceneObject& object) { return object.ActiveInHierarchy(); }
    static void Click(engine::SceneObject& root, std::string_view path) {
        engine::Transform* button = Find(root, path);
        ASSERT_NE(button, nullptr) << path;
        button->GetSceneObject().GetComponent<engine::Button>()->Click();
    }
    static float Alpha(const engine::SceneObject& window) {
        return window.GetComponent<engine::CanvasGroup>()->Alpha();
    }
    static std::string Text(engine::SceneObject& root, std::string_view path) {
        engine::Transform* label = Find(root, path);
        return label ? label->GetSceneObject().GetComponent<engine::TextLabel>()->Text()
                     : "<missing " + std::string(path) + ">";
    }

    TestHost host;
    engine::testing::TempFolder& data = host.Data();
    // The host's, once started.
    engine::Services* services = nullptr;
    engine::Runtime* runtime = nullptr;
    std::optional<RewardedVideoRelay> relay;
    int mainBuilds = 0;
    // Set before Start.
    bool withSkinReward = false;
    bool withSkinProgress = false;
    // The windows of the latest build of "Main".
    ResultWindowHandler* result = nullptr;
    FailedWindowHandler* failed = nullptr;
    TemplateResultWindowHandler* templateResult = nullptr;
    TemplateFailedWindowHandler* templateFailed = nullptr;
    SkinRewardWindowHandler* skinReward = nullptr;
    SkinProgressWindowHandler* skinProgress = nullptr;

private:
    class PrepareSave : public engine::Behaviour {
    public:
        explicit PrepareSave(std::function<void(SaveData&)> prepare) : prepare_(std::move(prepare)) {}

    protected:
        void Awake() override { prepare_(SaveDataManager::Instance()->Data()); }

    private:
        std::function<void(SaveData&)> prepare_;
    };

    bool adCreative_ = false;
    std::function<void(SaveData&)> prepare_;
};

}  // namespace game::testing
