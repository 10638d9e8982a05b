// The home window in a small main scene for its tests: the test host (the real settings assets,
// patchable before the start, an empty data folder, the publisher services with a chosen advert
// policy, the engine's input) playing a script of touches on a 1080 x 1920 screen, the managers
// the window reads, and the window under an overlay canvas.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/input/ScriptedTouchSource.h"
#include "engine/platform/SaveStore.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/GameSetting.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/LayerNo.h"
#include "game/frame/SaveDataManager.h"
#include "game/scenes/InterfaceBuilder.h"
#include "game/ui/menus/HomeWindowBuilder.h"
#include "tests/game/device/InputTestSupport.h"
#include "tests/game/support/GameEventLog.h"
#include "tests/game/support/RewardedVideoRelay.h"
#include "tests/game/support/TestHost.h"

namespace game::testing {

class HomeWindowFixture : public ::testing::Test {
protected:
    static constexpr engine::Vec2 Screen{1080.0f, 1920.0f};
    // Away from every part of the home window.
    static constexpr engine::Vec2 OpenSpot{540.0f, 1300.0f};
    static constexpr float VideoLoadSeconds = 0.2f;

    std::filesystem::path Settings() const { return host.Settings(); }

    // Replaces the price list of one upgrade; call before Start.
    void SetPrices(const std::string& upgradeType, const nlohmann::json& costs) {
        host.EditSetting("IncrementalsSetting.json", [&](nlohmann::json& asset) {
            for (nlohmann::json& info : asset["info"]) {
                if (info["upgradeType"] == upgradeType) {
                    info["upgradeCosts"] = costs;
                }
            }
        });
    }

    // The managers first, so that `prepare` can set the save data the window is built from; then
    // the window, and one frame so that everything has started.
    void Start(const std::function<void(SaveData&)>& prepare = {},
               engine::AdvertPolicy adverts = engine::AdvertPolicy::Complete) {
        // A second start in one test begins a new game on the same data folder.
        log.events.clear();
        engine::ServicesOptions options;
        options.adverts = adverts;
        options.advertTimings.rewardedLoadSeconds = VideoLoadSeconds;
        relay.reset();
        GameHost& game = host.Start(options);
        services = &game.Services();
        runtime = &game.Runtime();
        input = &game.Input();
        saves = &game.Saves();
        relay.emplace(services->Adverts());
        script = &input->UseSource<engine::ScriptedTouchSource>(engine::PlatformKind::Android);

        engine::Scene& main = runtime->Scenes().CreateScene("Main");
        {
            engine::Runtime::BuildScope scope(*runtime);
            host.AddManagers(main, {.build = std::nullopt, .input = true, .levels = true});
        }
        ASSERT_TRUE(GameSetting::Instance()->Problems().empty())
            << GameSetting::Instance()->Problems().front();
        if (prepare) {
            prepare(Save());
        }
        {
            engine::Runtime::BuildScope scope(*runtime);
            engine::SceneObject& ui = main.CreateObject("UI");
            ui.SetLayer(LayerNo::UI);
            ui.AddComponent<engine::RectTransform>();
            auto& canvas = ui.AddComponent<engine::Canvas>();
            canvas.SetRenderMode(engine::CanvasRenderMode::ScreenSpaceOverlay);
            canvas.SetReferenceResolution(Screen);
            window = &AddWindowRoot(ui, "HomeWindow", false);
            home = &BuildHomeWindow(*window);
        }
        runtime->Step();
    }

    SaveData& Save() { return SaveDataManager::Instance()->Data(); }
    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            runtime->Step();
        }
    }
    void RunFor(double seconds) { runtime->RunFor(seconds); }

    // A part of the window by its names from the window's safe area down, separated by '/'.
    engine::SceneObject& Part(const std::string& path) const {
        engine::Transform* found = window->GetTransform().Find("SafeArea");
        size_t begin = 0;
        while (found && begin <= path.size()) {
            const size_t end = std::min(path.find('/', begin), path.size());
            found = found->Find(std::string_view(path).substr(begin, end - begin));
            begin = end + 1;
        }
        EXPECT_NE(found, nullptr) << path;
        return found ? found->GetSceneObject() : *window;
    }
    template <class T>
    T& PartOf(const std::string& path) const {
        T* component = Part(path).GetComponent<T>();
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
    // The middle of a part on the screen.
    engine::Vec2 ScreenCentre(const std::string& path) const {
        const auto corners = PartOf<engine::RectTransform>(path).WorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    // A whole tap: press, a frame held, release.
    void Tap(const engine::Vec2& at) {
        script->Press(at).Hold(1).Release();
        Step(4);
    }

    ScreenSizeGuard screen{Screen};
    TestHost host;
    // The host's, once started.
    engine::Services* services = nullptr;
    engine::Runtime* runtime = nullptr;
    engine::Input* input = nullptr;
    engine::SaveStore* saves = nullptr;
    std::optional<RewardedVideoRelay> relay;
    engine::ScriptedTouchSource* script = nullptr;
    engine::SceneObject* window = nullptr;
    HomeWindowHandler* home = nullptr;
    GameEventLog log;
};

}  // namespace game::testing
