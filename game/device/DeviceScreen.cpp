#include "game/device/DeviceScreen.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

engine::Vec2 resolution{1080.0f, 1920.0f};
engine::Rect reportedSafeArea{{0.0f, 0.0f}, {1080.0f, 1920.0f}};
DeviceOrientation orientation = DeviceOrientation::Unknown;
NotchSimulation notch;

bool IsFinite(const engine::Vec2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

float Share(float value) {
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

// The part of `area` inside [low, high] on each axis; an area wholly outside shrinks to an edge.
engine::Rect Clip(const engine::Rect& area, const engine::Vec2& low, const engine::Vec2& high) {
    const engine::Vec2 min = glm::clamp(area.min, low, high);
    const engine::Vec2 max = glm::clamp(area.Max(), min, high);
    return {min, max - min};
}

}  // namespace

engine::Vec2 DeviceScreen::Resolution() {
    return resolution;
}

engine::Rect DeviceScreen::SafeArea() {
    const engine::Vec2 low{0.0f, notch.bottom * resolution.y};
    const engine::Vec2 high{resolution.x, resolution.y - notch.top * resolution.y};
    return Clip(reportedSafeArea, low, high);
}

DeviceOrientation DeviceScreen::Orientation() {
    return orientation;
}

void DeviceScreen::SetScreen(const engine::Vec2& pixels, const engine::Rect& safeArea) {
    if (!IsFinite(pixels) || !IsFinite(safeArea.min) || !IsFinite(safeArea.size)) {
        return;
    }
    resolution = glm::max(pixels, engine::Vec2{1.0f});
    // A negative size stands for the same area measured from the other corner.
    const engine::Vec2 min = glm::min(safeArea.min, safeArea.Max());
    reportedSafeArea = Clip({min, glm::abs(safeArea.size)}, engine::Vec2{0.0f}, resolution);
}

void DeviceScreen::SetScreen(const engine::Vec2& pixels) {
    SetScreen(pixels, {engine::Vec2{0.0f}, pixels});
}

void DeviceScreen::SetOrientation(DeviceOrientation value) {
    orientation = value;
}

const NotchSimulation& DeviceScreen::SimulatedNotch() {
    return notch;
}

void DeviceScreen::SetSimulatedNotch(const NotchSimulation& value) {
    const float top = Share(value.top);
    // Something of the screen stays safe, so a panel fitted to it keeps a height.
    const float bottom = std::min(Share(value.bottom), std::max(0.0f, 0.99f - top));
    notch = {std::min(top, 0.99f), bottom};
}

}  // namespace game
