#include "game/ui/menus/DebugButtonWindowBuilder.h"

#include "game/kit/InterfaceKit.h"
#include "game/kit/InterfaceStyle.h"
#include "game/kit/Term.h"

namespace game {

DebugButtonWindowHandler& BuildDebugButtonWindow(engine::SceneObject& window) {
    const kit::ButtonParts button = kit::AddButton(
        window, "DebugMenuButton",
        {.anchor = {0.0f, 0.65f}, .position = {30.0f, 0.0f}, .size = {170.0f, 90.0f}, .pivot = {0.0f, 0.5f}},
        style::Purple, kit::Term("Debug/Menu"), 40.0f);
    return window.AddComponent<DebugButtonWindowHandler>(
        DebugButtonWindowHandler::Fields{.debugMenuButton = button.button});
}

}  // namespace game
