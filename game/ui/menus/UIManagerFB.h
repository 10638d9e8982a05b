// The window manager of the ad-creative mode, on that interface's root: the same fades as the
// normal game's manager, without switching canvases, and the simplified template result and
// failed windows at the end of a level. The home window is left as the scene shows it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/IEventSubscribable.h"
#include "game/ui/menus/InterfaceWindows.h"
#include "game/ui/menus/ManagedWindows.h"
#include "game/ui/menus/WindowManager.h"

namespace game {

class UIManagerFB : public engine::Behaviour, public WindowManager, public IEventSubscribable<GameEventType> {
public:
    // The normal game's end-of-level windows and debug pair of `windows` are not this manager's and are
    // left out.
    explicit UIManagerFB(const InterfaceWindows& windows);

    void SetWindowVisible(WindowType windowType, bool isVisible, float duration, float delay) override;
    bool HoldsWindow(WindowType windowType) const override;

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ManagedWindows _windows;
};

}  // namespace game
