// Draws what the player sees into a render target: the scene through its cameras, the world-space
// canvases into the picture of the last camera that drew to the screen, then the overlay canvases
// on top. On a surface that is not of a phone's shape the game is drawn apart at its own size and
// shown centred between black bars (engine/gfx/PortraitViewport.h). Pictures for files are drawn apart, into
// a framebuffer of their own: a window's pixels are not its to read while another window covers them. Made
// and used with the window's GL context current.
#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/gfx/CanvasRenderer.h"
#include "engine/gfx/Framebuffer.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/SceneRenderer.h"

namespace engine {
class Runtime;
}

namespace app {

class ScreenPainter {
public:
    // Null with the reason in `error` when the renderers cannot be made.
    static std::unique_ptr<ScreenPainter> Create(std::string& error);

    void Paint(const engine::Runtime& runtime, const engine::gfx::RenderTarget& target);
    // The screen as it stands, drawn at `size` pixels (the window, bars and all) and read back.
    engine::gfx::Image Picture(const engine::Runtime& runtime, glm::ivec2 size);
    // What the scene's last drawing cost (benchmarks report it).
    const engine::gfx::FrameStats& SceneStats() const;

private:
    ScreenPainter(std::unique_ptr<engine::gfx::SceneRenderer> scene,
                  std::unique_ptr<engine::gfx::CanvasRenderer> canvas);

    std::unique_ptr<engine::gfx::SceneRenderer> scene_;
    std::unique_ptr<engine::gfx::CanvasRenderer> canvas_;
    void PaintGame(const engine::Runtime& runtime, const engine::gfx::RenderTarget& target);

    std::unique_ptr<engine::gfx::Framebuffer> picture_;
    // The game area of a surface with bars, drawn before it is copied between them.
    std::unique_ptr<engine::gfx::Framebuffer> gameArea_;
};

}  // namespace app
