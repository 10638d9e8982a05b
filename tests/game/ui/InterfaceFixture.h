// The main scene's interface on the test host for the window tests: the publisher services, the
// real settings assets, a save store in an empty data folder, the build switches, the save data
// and the event system, and the overlay canvas "UI" (1080 x 1920) on a screen of that size.
// Build windows under `Ui()` with Build(), then step the frames and tap what is on screen.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/BuildSettings.h"
#include "game/frame/GameSetting.h"
#include "game/frame/LayerNo.h"
#include "game/frame/SaveDataManager.h"
#include "game/frame/TagName.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/game/device/InputTestSupport.h"
#include "tests/game/support/TestHost.h"

namespace game::testing {

class InterfaceFixture : public ::testing::Test {
protected:
    static constexpr engine::Vec2 ScreenSize{1080.0f, 1920.0f};

    struct Options {
        BuildSettings::Fields build;
        engine::BuildRegion buildRegion = engine::BuildRegion::Global;
        engine::PrivacyRegion privacyRegion = engine::PrivacyRegion::Eea;
        // Stored as the player's save data before the managers wake.
        std::function<void(SaveData&)> save;
    };

    // Makes the runtime and the managers; `build` then fills "UI" inside one build scope, so that
    // nothing wakes before the whole interface exists. Runs one frame.
    void Start(const Options& options, const std::function<void(engine::SceneObject& ui)>& build) {
        engine::ServicesOptions serviceOptions;
        serviceOptions.buildRegion = options.buildRegion;
        serviceOptions.privacyRegion = options.privacyRegion;
        GameHost& game = host.Start(serviceOptions);
        services = &game.Services();
        runtime = &game.Runtime();
        main = &runtime->Scenes().CreateScene("Main");
        {
            engine::Runtime::BuildScope scope(*runtime);
            host.AddManagers(*main, {.build = options.build});
        }
        if (options.save) {
            options.save(SaveDataManager::Instance()->Data());
        }
        {
            engine::Runtime::BuildScope scope(*runtime);
            ui = &main->CreateObject("UI");
            ui->SetLayer(LayerNo::UI);
            ui->AddComponent<engine::RectTransform>();
            auto& canvas = ui->AddComponent<engine::Canvas>();
            canvas.SetMatchWidthOrHeight(0.5f);
            rootCanvas = &canvas;
            build(*ui);
        }
        runtime->Step();
    }

    engine::SceneObject& Ui() { return *ui; }
    SaveData& Save() { return SaveDataManager::Instance()->Data(); }
    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            runtime->Step();
        }
    }
    void RunFor(double seconds) { runtime->RunFor(seconds); }

    // The middle of an element on the screen, in pixels.
    static engine::Vec2 CenterOf(const engine::RectTransform& rect) {
        const auto corners = rect.WorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    // A finger down and up on the middle of the element, as the app feeds the event system.
    void Tap(const engine::RectTransform& rect) {
        const engine::Vec2 point = CenterOf(rect);
        engine::EventSystem* events = engine::EventSystem::Current();
        ASSERT_NE(events, nullptr);
        events->PointerDown(0, point);
        events->PointerUp(0, point);
    }

    ScreenSizeGuard screen{ScreenSize};
    TestHost host;
    engine::testing::TempFolder& data = host.Data();
    // The host's, once started.
    engine::Services* services = nullptr;
    engine::Runtime* runtime = nullptr;
    engine::Scene* main = nullptr;
    engine::SceneObject* ui = nullptr;
    engine::Canvas* rootCanvas = nullptr;
};

}  // namespace game::testing
