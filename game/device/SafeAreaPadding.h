// Keeps an interface panel inside the screen's safe area, clear of notches and rounded corners:
// the panel's anchors are set to the safe area's edges as shares of the screen. It fits on the
// first frame and after every change of orientation, and every frame while the device cannot tell
// its orientation (so a desktop window that is resized keeps it in step).
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/device/DeviceOrientation.h"

namespace game {

class SafeAreaPadding : public engine::Behaviour {
protected:
    void Update() override;

private:
    void Fit();

    DeviceOrientation postOrientation = DeviceOrientation::Unknown;
};

}  // namespace game
