/*
 * Presents the mouse or the first touch as one finger, with platform flags choosing the source.
 * GetPosition and GetDeltaPosition ask GetPhase first and return zero when there is no touch. For
 * the mouse, a stored position links the calls: the press sets it, and each delta is measured from
 * it and moves it on.
 */
#include "game/device/TouchInfo.h"

#include "engine/input/Input.h"

namespace game {
namespace {

TouchPhase ToGamePhase(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::Began:
            return TouchPhase::Began;
        case engine::TouchPhase::Moved:
            return TouchPhase::Moved;
        case engine::TouchPhase::Stationary:
            return TouchPhase::Stationary;
        case engine::TouchPhase::Ended:
            return TouchPhase::Ended;
        case engine::TouchPhase::Canceled:
            return TouchPhase::Canceled;
    }
    return TouchPhase::None;
}

engine::Vec3 Flat(const engine::Vec2& pixels) {
    return {pixels.x, pixels.y, 0.0f};
}

}  // namespace

void TouchInfo::RefreshPlatform() {
    const engine::Input* input = engine::Input::Current();
    // The flags are worked out again only when the generation changes. No input counts as
    // generation 0 and, if that is a change, as the desktop.
    const uint64_t generation = input ? input->SourceGeneration() : 0;
    if (generation == _platformGeneration) {
        return;
    }
    _platformGeneration = generation;
    const engine::PlatformKind platform = input ? input->Platform() : engine::PlatformKind::Desktop;
    _isAndroid = platform == engine::PlatformKind::Android;
    _isIOS = platform == engine::PlatformKind::IOS;
    _isEditor = !_isAndroid && !_isIOS;
}

bool TouchInfo::IsAndroid() {
    RefreshPlatform();
    return _isAndroid;
}

bool TouchInfo::IsIOS() {
    RefreshPlatform();
    return _isIOS;
}

bool TouchInfo::IsEditor() {
    RefreshPlatform();
    return _isEditor;
}

TouchPhase TouchInfo::GetPhase() {
    const engine::Input* input = engine::Input::Current();
    if (!input) {
        return TouchPhase::None;
    }
    if (IsEditor()) {
        const engine::MouseState& mouse = input->Mouse();
        // Tested before the held state, so a frame that has both still opens the press. A held
        // button reports Moved even at rest; the mouse has no Stationary.
        if (mouse.buttonDown) {
            // The first delta is measured from the point of the press, not from where the last
            // drag ended.
            _prebPosition = Flat(mouse.position);
            return TouchPhase::Began;
        }
        if (mouse.buttonHeld) {
            return TouchPhase::Moved;
        }
        return mouse.buttonUp ? TouchPhase::Ended : TouchPhase::None;
    }
    return input->TouchCount() == 0 ? TouchPhase::None : ToGamePhase(input->GetTouch(0).phase);
}

engine::Vec3 TouchInfo::GetPosition() {
    if (GetPhase() == TouchPhase::None) {
        return engine::Vec3{0.0f};
    }
    // A phase other than None proves that the input exists and, off the mouse path, that there is
    // a touch 0.
    const engine::Input& input = *engine::Input::Current();
    return Flat(IsEditor() ? input.Mouse().position : input.GetTouch(0).position);
}

engine::Vec3 TouchInfo::GetDeltaPosition() {
    if (GetPhase() == TouchPhase::None) {
        return engine::Vec3{0.0f};
    }
    const engine::Input& input = *engine::Input::Current();
    if (!IsEditor()) {
        return Flat(input.GetTouch(0).deltaPosition);
    }
    const engine::Vec3 position = Flat(input.Mouse().position);
    const engine::Vec3 delta = position - _prebPosition;
    // A press at x = 100 moved to 130 gives 30, and 130 is the next starting point. A second call
    // in the same frame would therefore return zero, so one caller should read it once per frame.
    _prebPosition = position;
    return delta;
}

}  // namespace game
