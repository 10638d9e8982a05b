// The window manager of the normal game, on the interface root: it fades windows in and out by
// their type and follows the game flow, from the home window after the level is loaded to the HUD
// while it is played and the result or failed window once it ends.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/frame/IEventSubscribable.h"
#include "game/ui/menus/InterfaceWindows.h"
#include "game/ui/menus/ManagedWindows.h"
#include "game/ui/menus/WindowManager.h"

namespace game {

class UIManager : public engine::Behaviour,
                  public WindowManager,
                  public IEventSubscribable<GameEventType>,
                  public IEventSubscribable<SystemEventType> {
public:
    // The ad-creative template windows of `windows` are not this manager's and are left out.
    UIManager(engine::Canvas* rootCanvas, const InterfaceWindows& windows);

    void SetWindowVisible(WindowType windowType, bool isVisible, float duration, float delay) override;
    bool HoldsWindow(WindowType windowType) const override;

    void OnTriggerEvent(GameEventType eventType) override;
    void OnTriggerEvent(SystemEventType eventType) override;

    engine::Canvas* RootCanvas() const { return _rootCanvas.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStageLoaded();

    engine::Ref<engine::Canvas> _rootCanvas;
    ManagedWindows _windows;
};

}  // namespace game
