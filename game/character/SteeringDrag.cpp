#include "game/character/SteeringDrag.h"

#include <algorithm>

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

void SteerWithinTrack(engine::RigidBody& body, float metresPerScreenWidth) {
    const std::optional<float> drag = SteeringDrag();
    if (!drag) {
        return;
    }
    engine::Vec3 position = body.Position();
    position.x = std::clamp(position.x + *drag * metresPerScreenWidth, -TrackHalfWidth, TrackHalfWidth);
    body.MovePosition(position);
}

}  // namespace game
