#include "game/ui/menus/WindowFader.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/menus/IGameWindow.h"

namespace game {
namespace {

void SwitchCanvas(const engine::SceneObject& window, bool on) {
    if (engine::Canvas* canvas = window.GetComponent<engine::Canvas>()) {
        canvas->SetEnabled(on);
    }
}

}  // namespace

IGameWindow* WindowFader::FindGameWindow(const engine::SceneObject& window) {
    for (const auto& component : window.Components()) {
        if (component->IsBeingDestroyed()) {
            continue;
        }
        if (auto* gameWindow = dynamic_cast<IGameWindow*>(component.get())) {
            return gameWindow;
        }
    }
    return nullptr;
}

void WindowFader::Fade(engine::SceneObject& window, bool isVisible, float duration, float delay) const {
    engine::CanvasGroup* group = window.GetComponent<engine::CanvasGroup>();
    if (!group) {
        engine::Log::Warning("Window \"{}\" has no canvas group, so it cannot be faded", window.Name());
        return;
    }
    group->SetInteractable(isVisible);
    group->SetBlocksRaycasts(isVisible);

    // The callbacks look the window up again: its behaviours may have changed since the request.
    // The tween is tied to the group, so it dies quietly with the window.
    engine::Ref<engine::SceneObject> target(window);
    const bool switchesCanvas = _switchesCanvas;
    window.GetRuntime()
        .Tweens()
        .Fade(*group, isVisible ? 1.0f : 0.0f, duration)
        .SetDelay(delay)
        .OnStart([target, isVisible, switchesCanvas] {
            engine::SceneObject* object = target.Get();
            IGameWindow* gameWindow = object ? FindGameWindow(*object) : nullptr;
            if (!gameWindow) {
                return;
            }
            if (isVisible) {
                if (switchesCanvas) {
                    SwitchCanvas(*object, true);
                }
                gameWindow->WindowWillAppear();
            } else {
                gameWindow->WindowWillDisappear();
            }
        })
        .OnComplete([target, isVisible, switchesCanvas] {
            engine::SceneObject* object = target.Get();
            IGameWindow* gameWindow = object ? FindGameWindow(*object) : nullptr;
            if (!gameWindow) {
                return;
            }
            if (isVisible) {
                gameWindow->WindowDidAppear();
                return;
            }
            gameWindow->WindowDidDisappear();
            // The callback may have destroyed or re-shown things; look again before switching off.
            if (switchesCanvas && target.Get()) {
                SwitchCanvas(*target.Get(), false);
            }
        });
}

}  // namespace game
