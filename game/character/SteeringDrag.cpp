#include "game/character/SteeringDrag.h"

#include "engine/input/Input.h"
#include "game/device/InputManager.h"

namespace game {

std::optional<float> SteeringDrag() {
    const InputManager* input = InputManager::Instance();
    if (!input || !input->PressedExceptGui() || input->TouchPhase() != TouchPhase::Moved) {
        return std::nullopt;
    }
    // A window that has not reported its size yet has no width to measure the drag against.
    const float screenWidth = engine::Input::ScreenSize().x;
    if (!(screenWidth > 0.0f)) {
        return std::nullopt;
    }
    return input->DeltaPosition().x / screenWidth;
}

}  // namespace game
