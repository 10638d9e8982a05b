// The game's window: an SDL window with an OpenGL 3.3 core context, portrait 540 x 960 points by
// default, resizable and high-DPI aware (the drawable may have more pixels than the window has
// points). A hidden window is the headless context that tests and screenshots draw with; under
// SDL_VIDEODRIVER=offscreen it needs no display at all.
#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/gfx/RenderTarget.h"

struct SDL_Window;

namespace engine::gfx {

struct WindowOptions {
    std::string title = "Iron Stack";
    // In screen points.
    int width = 540;
    int height = 960;
    bool resizable = true;
    bool highDpi = true;
    bool hidden = false;
    // Wait for the display's refresh when presenting.
    bool vsync = true;
};

class Window {
public:
    // Null with the reason in `error` when SDL's video or the GL context cannot be had.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Handle() const { return window_; }
    // In screen points and in drawable pixels.
    glm::ivec2 Size() const;
    glm::ivec2 DrawableSize() const;
    // The window's own framebuffer at its drawable size.
    RenderTarget ScreenTarget() const;
    // Makes this window's context the current one (it is after Open).
    void MakeCurrent();
    // Full screen at the desktop's resolution, or back to the window as it was.
    bool IsFullScreen() const;
    // False, with the window left as it was, when the system refuses.
    bool SetFullScreen(bool fullScreen);
    // Shows what was drawn since the last call.
    void Present();

    // The name of the video driver ("x11", "wayland", "offscreen") and of the GL renderer.
    const std::string& VideoDriver() const { return videoDriver_; }
    const std::string& RendererName() const { return rendererName_; }

private:
    Window(SDL_Window* window, void* context);

    SDL_Window* window_;
    void* context_;
    // The fence of the frame presented last (a GLsync), waited on at the next present.
    void* frameInFlight_ = nullptr;
    std::string videoDriver_;
    std::string rendererName_;
};

}  // namespace engine::gfx
