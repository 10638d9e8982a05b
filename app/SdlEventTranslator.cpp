#include "app/SdlEventTranslator.h"

#include <SDL2/SDL.h>

#include "app/SdlRumble.h"
#include "app/WindowScreen.h"
#include "engine/gfx/Window.h"
#include "engine/input/DesktopPointerSource.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScreenSource.h"

namespace app {

SdlEventTranslator::SdlEventTranslator(engine::Input& input, engine::gfx::Window& window, SdlRumble* rumble)
    : input_(input), window_(window), rumble_(rumble) {
    mouse_ = &input_.UseSource<engine::DesktopPointerSource>();
    generation_ = input_.SourceGeneration();
    UpdateScreen();
}

// The pointers are used only after this check: a changed generation means another source has taken
// over, and they may no longer point at anything.
bool SdlEventTranslator::OwnsSource() const {
    return input_.SourceGeneration() == generation_;
}

engine::DesktopPointerSource* SdlEventTranslator::UseMouse() {
    if (!OwnsSource()) {
        return nullptr;
    }
    if (!mouse_) {
        // Putting the mouse source in place ends the touch source, so its pointer must not be
        // kept.
        fingers_ = nullptr;
        mouse_ = &input_.UseSource<engine::DesktopPointerSource>();
        generation_ = input_.SourceGeneration();
    }
    return mouse_;
}

engine::TouchScreenSource* SdlEventTranslator::UseFingers() {
    if (!OwnsSource()) {
        return nullptr;
    }
    if (!fingers_) {
        mouse_ = nullptr;
        fingers_ = &input_.UseSource<engine::TouchScreenSource>();
        generation_ = input_.SourceGeneration();
    }
    return fingers_;
}

glm::vec2 SdlEventTranslator::ToPixels(int x, int y) const {
    return screen_.ToGamePixels(glm::vec2{static_cast<float>(x), static_cast<float>(y)});
}

void SdlEventTranslator::UpdateScreen() {
    screen_ = ApplyWindowScreen(window_);
}

void SdlEventTranslator::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event);
            break;
        case SDL_KEYDOWN:
            HandleKey(event);
            break;
        case SDL_MOUSEMOTION:
            // Only the mouse the desktop source stands for moves the pointer; while the player
            // uses the touch screen, the mouse waits for a click to take over again.
            if (event.motion.which != SDL_TOUCH_MOUSEID && mouse_ && OwnsSource()) {
                mouse_->MouseMotion(ToPixels(event.motion.x, event.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                break;
            }
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                const glm::vec2 position = ToPixels(event.button.x, event.button.y);
                if (!screen_.viewport.Contains(position)) {
                    break;
                }
                if (engine::DesktopPointerSource* mouse = UseMouse()) {
                    mouse->MouseButton(true, position);
                }
            } else if (mouse_ && OwnsSource()) {
                mouse_->MouseButton(false, ToPixels(event.button.x, event.button.y));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // A touchpad reports fingers too, but there the pointer is the mouse's.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
                break;
            }
            const glm::vec2 normalised =
                screen_.viewport.FromSurfaceNormalised(glm::vec2{event.tfinger.x, event.tfinger.y});
            const int64_t finger = event.tfinger.fingerId;
            if (event.type == SDL_FINGERDOWN) {
                if (!screen_.viewport.Contains(normalised * glm::vec2{screen_.viewport.size})) {
                    break;
                }
                if (engine::TouchScreenSource* fingers = UseFingers()) {
                    fingers->FingerDown(finger, normalised);
                }
            } else if (fingers_ && OwnsSource()) {
                if (event.type == SDL_FINGERMOTION) {
                    fingers_->FingerMotion(finger, normalised);
                } else {
                    fingers_->FingerUp(finger, normalised);
                }
            }
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            if (rumble_) {
                rumble_->HandleDeviceEvent(event);
            }
            break;
        default:
            break;
    }
}

void SdlEventTranslator::HandleKey(const SDL_Event& event) {
    if (event.key.repeat != 0) {
        return;
    }
    const SDL_Keycode key = event.key.keysym.sym;
    const bool altEnter = (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT);
    if (key == SDLK_F11 || altEnter) {
        // The size change that follows brings the new screen.
        window_.SetFullScreen(!window_.IsFullScreen());
    }
}

void SdlEventTranslator::HandleWindowEvent(const SDL_Event& event) {
    // Taken before the switch changes the flags, so that held presses are cancelled only on the
    // step into the background: losing the focus and then being minimised is two events but one
    // cancellation.
    const bool wasInBackground = InBackground();
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            // A move matters as well as a resize: the safe area depends on where the window lies
            // on its display, and another display may have another pixel scale.
            UpdateScreen();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // The focus is tracked apart from this, so a restored window still counts as in the
            // background until its focus event arrives.
            minimised_ = false;
            break;
        default:
            break;
    }
    // A press held while the window went away never reports its release.
    if (InBackground() && !wasInBackground && OwnsSource()) {
        if (mouse_) {
            mouse_->FocusLost();
        }
        if (fingers_) {
            fingers_->CancelAll();
        }
    }
}

}  // namespace app
