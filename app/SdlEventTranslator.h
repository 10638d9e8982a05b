// Turns the window's SDL events into what the game understands: the mouse as the finger (left
// button only), a touch screen's fingers, the screen the canvases cover and its safe area (the
// portrait game area of the window, inside the display's usable bounds), the window going to the
// background and back (focus, minimising), and the player closing it. F11 and Alt+Enter switch
// between the window and the full screen.
//
// Positions are measured in the game area, not the window: a press that begins in the bars beside
// or above the game is no touch at all, while a finger that began in the game and strays into the
// bars keeps steering.
//
// The mouse feeds a desktop pointer source and direct-touch fingers a touch-screen source; the
// input switches to whichever the player used last. Mouse events that SDL makes up from touches
// and fingers on a touchpad are left out, so one gesture is never read twice. Sources that
// someone else put in place (a script, a bot) are left alone.
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "app/WindowScreen.h"

union SDL_Event;

namespace engine {
class DesktopPointerSource;
class Input;
class TouchScreenSource;
namespace gfx {
class Window;
}
}  // namespace engine

namespace app {

class SdlRumble;

class SdlEventTranslator {
public:
    // Sets the screen size from the window at once. The rumble, if any, hears device events.
    SdlEventTranslator(engine::Input& input, engine::gfx::Window& window, SdlRumble* rumble);

    void Handle(const SDL_Event& event);

    bool QuitRequested() const { return quit_; }
    // Out of the player's sight or hands: the window lost the focus or is minimised.
    bool InBackground() const { return !focused_ || minimised_; }
    bool Minimised() const { return minimised_; }

private:
    void HandleWindowEvent(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void UpdateScreen();
    // Window points to pixels of the game area, which is what the screen is measured in.
    glm::vec2 ToPixels(int x, int y) const;
    // The source for the device the player just used, put in place if another of ours was; null
    // while a source that is not ours is in place.
    engine::DesktopPointerSource* UseMouse();
    engine::TouchScreenSource* UseFingers();
    bool OwnsSource() const;

    engine::Input& input_;
    engine::gfx::Window& window_;
    SdlRumble* rumble_;
    WindowScreen screen_;
    // The source this translator put in place, valid while the input's generation is unchanged.
    engine::DesktopPointerSource* mouse_ = nullptr;
    engine::TouchScreenSource* fingers_ = nullptr;
    uint64_t generation_ = 0;
    bool quit_ = false;
    bool focused_ = true;
    bool minimised_ = false;
};

}  // namespace app
