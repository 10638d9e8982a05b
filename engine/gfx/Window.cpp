#include "engine/gfx/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdio>

#include "engine/platform/SystemInfo.h"

namespace engine::gfx {
namespace {

std::string GlString(GLenum name) {
    // glGetString can return null, which std::string must not be built from, so that case becomes
    // an empty string.
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

// "4.50 ..." gives 45, "3.30" gives 33.
int ShaderLevel(const std::string& version) {
    int major = 0;
    int minor = 0;
    if (std::sscanf(version.c_str(), "%d.%d", &major, &minor) != 2) {
        // Text that does not start with two dotted numbers, the empty string included, gives level
        // 0.
        return 0;
    }
    // Keeps only the minor's leading digit: "4.50" parses as 4 and 50, 50 shrinks to 5, and the
    // result is 45. A one-digit minor, as in "3.3", is left alone and gives 33.
    while (minor >= 10) {
        minor /= 10;
    }
    return major * 10 + minor;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video could not start: ") + SDL_GetError();
        return nullptr;
    }
    // SDL applies these attributes when it creates the window and context, so they have to be set
    // before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL;
    flags |= options.resizable ? SDL_WINDOW_RESIZABLE : 0;
    flags |= options.highDpi ? SDL_WINDOW_ALLOW_HIGHDPI : 0;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    // A zero or negative side falls back to its default independently of the other.
    const int width = options.width > 0 ? options.width : 540;
    const int height = options.height > 0 ? options.height : 960;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        error = std::string("the window could not be made: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        // The message is copied before the cleanup, whose own SDL calls could replace it.
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Without vsync (or where the driver refuses it) the app limits the frame rate itself.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);

    std::unique_ptr<Window> opened(new Window(window, context));
    opened->videoDriver_ = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    opened->rendererName_ = GlString(GL_RENDERER);
    SystemInfo::SetGraphicsDevice({.id = 0,
                                   .name = opened->rendererName_,
                                   .multiThreaded = false,
                                   .shaderLevel = ShaderLevel(GlString(GL_SHADING_LANGUAGE_VERSION)),
                                   .memorySize = 0});
    return opened;
}

Window::Window(SDL_Window* window, void* context) : window_(window), context_(context) {}

Window::~Window() {
    if (frameInFlight_) {
        glDeleteSync(static_cast<GLsync>(frameInFlight_));
    }
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

RenderTarget Window::ScreenTarget() const {
    const glm::ivec2 size = DrawableSize();
    // Framebuffer 0 is the one the window system provides.
    return {0, size.x, size.y};
}

void Window::MakeCurrent() {
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
}

bool Window::IsFullScreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool Window::SetFullScreen(bool fullScreen) {
    return SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
    // A driver may run many frames ahead of the one on screen, and a software one holds every
    // queued frame's geometry in memory meanwhile (hundreds of megabytes over a busy level). Waiting
    // for the frame before this one keeps one frame in flight while the next is prepared; the wait
    // is bounded so that a stuck driver never freezes the game.
    constexpr GLuint64 MostNanosecondsWaited = 100'000'000;
    if (frameInFlight_) {
        const auto sync = static_cast<GLsync>(frameInFlight_);
        glClientWaitSync(sync, GL_SYNC_FLUSH_COMMANDS_BIT, MostNanosecondsWaited);
        glDeleteSync(sync);
    }
    frameInFlight_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

}  // namespace engine::gfx
