#include "app/LastingGraphics.h"

#include <SDL2/SDL.h>

#include <cassert>
#include <memory>

namespace app {
namespace {

// Reachable to the end, so never reported as leaks; never destroyed, so the driver never tears down.
engine::gfx::Window* lastingWindow = nullptr;
ScreenPainter* lastingPainter = nullptr;

}  // namespace

std::optional<LastingGraphics> OpenLastingGraphics(const engine::gfx::WindowOptions& options,
                                                   std::string& error) {
    assert(!lastingWindow && "the graphics are made once per process");
    std::unique_ptr<engine::gfx::Window> window = engine::gfx::Window::Open(options, error);
    if (!window) {
        return std::nullopt;
    }
    lastingWindow = window.release();
    std::unique_ptr<ScreenPainter> painter = ScreenPainter::Create(error);
    if (!painter) {
        return std::nullopt;
    }
    lastingPainter = painter.release();
    return LastingGraphics{*lastingWindow, *lastingPainter};
}

void HideLastingWindow(engine::gfx::Window& window) {
    SDL_HideWindow(window.Handle());
}

}  // namespace app
