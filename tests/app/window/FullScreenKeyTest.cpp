// The keys that switch the window between full screen and the window: F11 and Alt+Enter, once per
// press however long the key is held, and no other key.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>

#include "app/SdlEventTranslator.h"
#include "engine/gfx/Window.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"

namespace app {
namespace {

// Kept to the end of the process, as every test window is (see LandscapeHomeTest).
engine::gfx::Window* KeyWindow(std::string& problem) {
    static engine::gfx::Window* window = [&problem] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        return engine::gfx::Window::Open({.width = 540, .height = 960, .hidden = true, .vsync = false},
                                         problem)
            .release();
    }();
    return window;
}

SDL_Event Key(SDL_Keycode key, Uint16 modifiers = KMOD_NONE, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

TEST(FullScreenKeyTest, F11AndAltEnterSwitchEachPressAndOtherKeysOrRepeatsDoNothing) {
    std::string problem;
    engine::gfx::Window* window = KeyWindow(problem);
    if (!window) {
        GTEST_SKIP() << "no window could be made: " << problem;
    }
    engine::Runtime runtime;
    engine::Input input(runtime);
    SdlEventTranslator events(input, *window, nullptr);
    if (!window->SetFullScreen(false)) {
        GTEST_SKIP() << "this video driver has no full screen: " << SDL_GetError();
    }
    struct Press {
        const char* name;
        SDL_Event event;
        bool fullScreenAfter;
    };
    const Press presses[] = {
        {"F11", Key(SDLK_F11), true},
        {"F11 held", Key(SDLK_F11, KMOD_NONE, true), true},
        {"Enter alone", Key(SDLK_RETURN), true},
        {"F11 again", Key(SDLK_F11), false},
        {"Alt+Enter", Key(SDLK_RETURN, KMOD_LALT), true},
        {"Alt+keypad Enter", Key(SDLK_KP_ENTER, KMOD_RALT), false},
        {"Alt alone", Key(SDLK_LALT, KMOD_LALT), false},
    };
    for (const Press& press : presses) {
        events.Handle(press.event);
        EXPECT_EQ(window->IsFullScreen(), press.fullScreenAfter) << press.name;
    }
}

}  // namespace
}  // namespace app
