#include "game/ui/menus/DebugButtonWindowHandler.h"

#include <utility>

#include "engine/services/Services.h"
#include "game/ui/menus/FindWindowManager.h"

namespace game {

DebugButtonWindowHandler::DebugButtonWindowHandler(Fields fields) : _fields(std::move(fields)) {}

void DebugButtonWindowHandler::Awake() {
    if (_fields.debugMenuButton) {
        _fields.debugMenuButton->AddClickListener([this] { OnClickDebugMenuButton(); });
    }
}

void DebugButtonWindowHandler::OnClickDebugMenuButton() {
    if (engine::Services* services = engine::Services::Current()) {
        services->CrossPromotion().Hide();
    }
    if (WindowManager* manager = FindWindowManager(GetSceneObject())) {
        manager->SetWindowVisible(WindowType::DebugMenu, true, 0.0f, 0.0f);
    }
}

}  // namespace game
