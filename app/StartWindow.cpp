#include "app/StartWindow.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Services.h"
#include "game/frame/GameEventType.h"
#include "game/frame/IEventSubscribable.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/WindowType.h"
#include "game/scenes/InterfaceBuilder.h"
#include "game/ui/menus/FindWindowManager.h"
#include "game/ui/menus/UIManager.h"
#include "game/ui/menus/WindowFader.h"
#include "game/ui/play/SkinProgressWindowBuilder.h"

namespace app {
namespace {

constexpr std::array<std::string_view, 1> WindowsToCome{"debug"};
constexpr std::string_view InterfaceRoot = "UI";
constexpr float FadeSeconds = 0.3f;

engine::SceneObject* FindInterface(engine::Runtime& runtime) {
    engine::SceneManager& scenes = runtime.Scenes();
    for (int index = 0; index < scenes.SceneCount(); ++index) {
        if (engine::SceneObject* root = scenes.GetSceneAt(index).FindRoot(InterfaceRoot)) {
            return root;
        }
    }
    return nullptr;
}

// Shows a managed window, or says why it cannot.
bool ShowManaged(game::WindowManager& manager, game::WindowType type, const char* name) {
    if (!manager.HoldsWindow(type)) {
        engine::Log::Error("ironstack: --show {}: this interface has no such window yet", name);
        return false;
    }
    manager.SetWindowVisible(type, true, 0.0f, 0.0f);
    return true;
}

void BuildAndShowProgress(engine::Runtime& runtime, engine::SceneObject& ui) {
    const bool withCanvas = ui.GetComponent<game::UIManager>() != nullptr;
    engine::SceneObject* window = nullptr;
    {
        engine::Runtime::BuildScope scope(runtime);
        window = &game::AddWindowRoot(ui, "SkinProgressWindow", withCanvas);
        game::BuildSkinProgressWindow(*window);
    }
    game::WindowFader(withCanvas).Fade(*window, true, FadeSeconds, 0.0f);
}

// Waits in the keep-alive scene for the first level, opens the window and goes.
class StartWindowOpener : public engine::Behaviour, public game::IEventSubscribable<game::GameEventType> {
public:
    explicit StartWindowOpener(StartWindow window) : window_(window) {}

    void OnTriggerEvent(game::GameEventType eventType) override {
        if (eventType != game::GameEventType::StageLoaded || opening_) {
            return;
        }
        opening_ = true;
        // The window manager shows the home screen in this same dispatch; open over it after.
        RunDelayed(0.0f, [this] {
            Open();
            GetRuntime().Destroy(GetSceneObject());
        });
    }

protected:
    void Awake() override { game::InGameEvents::Subscribe(this); }
    void OnDestroy() override { game::InGameEvents::Dispose(this); }

private:
    void Open() {
        engine::SceneObject* ui = FindInterface(GetRuntime());
        game::WindowManager* manager = ui ? game::FindWindowManager(*ui) : nullptr;
        if (!manager) {
            engine::Log::Error("ironstack: --show: the interface is not there");
            return;
        }
        switch (window_) {
            case StartWindow::Home:
                break;
            case StartWindow::Shop:
                // As the home screen's shop button leaves it.
                if (ShowManaged(*manager, game::WindowType::SkinShop, "shop")) {
                    manager->SetWindowVisible(game::WindowType::Home, false, 0.0f, 0.0f);
                    manager->SetWindowVisible(game::WindowType::Playing, false, 0.0f, 0.0f);
                }
                break;
            case StartWindow::Settings:
                // As the home screen's settings button opens it: over the home screen, with the
                // cross-promotion tile put away.
                if (ShowManaged(*manager, game::WindowType::Setting, "settings")) {
                    if (engine::Services* services = engine::Services::Current()) {
                        services->CrossPromotion().Hide();
                    }
                }
                break;
            case StartWindow::SkinReward:
                ShowManaged(*manager, game::WindowType::SkinReward, "skin-reward");
                break;
            case StartWindow::SkinProgress:
                BuildAndShowProgress(GetRuntime(), *ui);
                break;
            case StartWindow::Leaderboard:
                // Over the home screen, as its trophy button opens it.
                ShowManaged(*manager, game::WindowType::Leaderboard, "leaderboard");
                break;
        }
    }

    StartWindow window_;
    bool opening_ = false;
};

}  // namespace

std::optional<StartWindow> ParseStartWindow(std::string_view name) {
    if (name == "home") {
        return StartWindow::Home;
    }
    if (name == "shop") {
        return StartWindow::Shop;
    }
    if (name == "settings") {
        return StartWindow::Settings;
    }
    if (name == "skin-reward") {
        return StartWindow::SkinReward;
    }
    if (name == "skin-progress") {
        return StartWindow::SkinProgress;
    }
    if (name == "leaderboard") {
        return StartWindow::Leaderboard;
    }
    return std::nullopt;
}

bool IsWindowToCome(std::string_view name) {
    return std::find(WindowsToCome.begin(), WindowsToCome.end(), name) != WindowsToCome.end();
}

void OpenAtStart(game::GameHost& host, StartWindow window) {
    host.Runtime()
        .Scenes()
        .KeepAliveScene()
        .CreateObject("StartWindowOpener")
        .AddComponent<StartWindowOpener>(window);
}

}  // namespace app
