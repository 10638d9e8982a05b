#include "game/device/SafeAreaPadding.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/device/DeviceScreen.h"

namespace game {

void SafeAreaPadding::Update() {
    const DeviceOrientation orientation = DeviceScreen::Orientation();
    if (orientation != DeviceOrientation::Unknown && orientation == postOrientation) {
        return;
    }
    postOrientation = orientation;
    Fit();
}

void SafeAreaPadding::Fit() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) {
        return;
    }
    const engine::Vec2 resolution = DeviceScreen::Resolution();
    const engine::Rect safeArea = DeviceScreen::SafeArea();
    // With no size of its own to add, the panel spans exactly the space between its anchors.
    rect->SetSizeDelta(engine::Vec2{0.0f});
    // On a screen 1920 high, a safe area from y = 96 to 1824 gives anchors at 0.05 and 0.95.
    rect->SetAnchors(safeArea.min / resolution, safeArea.Max() / resolution);
}

}  // namespace game
