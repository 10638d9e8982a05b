#include "game/character/SteeringDrag.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "game/device/InputManager.h"
#include "game/frame/GameSetting.h"
#include "game/frame/SaveDataManager.h"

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

float UpgradedSteeringSpeed(float metresPerScreenWidth) {
    const GameSetting* settings = GameSetting::Instance();
    const IncrementalsSetting* upgrades = settings ? settings->Incrementals() : nullptr;
    const SaveDataManager* saves = SaveDataManager::Instance();
    if (!upgrades || !saves) {
        return metresPerScreenWidth;
    }
    return metresPerScreenWidth *
           upgrades->SteeringSpeedFactor(saves->Data().CurrentLevelOfHorizontalMoveSpeed);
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
