/*
 * Collects finger events in normalised coordinates and turns them into pixel touches once per
 * sample, with the screen size of that moment.
 */
#include "engine/input/TouchScreenSource.h"

#include <cassert>

namespace engine {

TouchScreenSource::TouchScreenSource(PlatformKind platform) : TouchSource(platform) {
    assert(IsTouchScreen(platform) && "a touch screen stands for a phone");
}

Vec2 TouchScreenSource::ToScreen(const Vec2& normalised) const {
    return {normalised.x * ScreenSize().x, (1.0f - normalised.y) * ScreenSize().y};
}

void TouchScreenSource::FingerDown(int64_t fingerId, const Vec2& normalised) {
    fingers_.Down(fingerId, normalised);
}

void TouchScreenSource::FingerMotion(int64_t fingerId, const Vec2& normalised) {
    fingers_.Move(fingerId, normalised);
}

void TouchScreenSource::FingerUp(int64_t fingerId, const Vec2& normalised) {
    fingers_.Up(fingerId, normalised);
}

void TouchScreenSource::Sample(InputState& state) {
    fingers_.Sample(state.touches);
    for (Touch& touch : state.touches) {
        touch.position = ToScreen(touch.position);
        // A delta has no origin, so y only changes sign and is not taken from 1: moving down by
        // 0.1 on a screen 1000 pixels high gives -100.
        touch.deltaPosition = Vec2{touch.deltaPosition.x, -touch.deltaPosition.y} * ScreenSize();
    }
    state.mouse = MouseState{};
}

}  // namespace engine
