#include "app/ScreenPainter.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/CanvasDrawList.h"

namespace app {

std::unique_ptr<ScreenPainter> ScreenPainter::Create(std::string& error) {
    std::unique_ptr<engine::gfx::SceneRenderer> scene = engine::gfx::SceneRenderer::Create(error);
    if (!scene) {
        return nullptr;
    }
    std::unique_ptr<engine::gfx::CanvasRenderer> canvas = engine::gfx::CanvasRenderer::Create(error);
    if (!canvas) {
        return nullptr;
    }
    // Missing text is no reason to fail: the painter is still made, and the log says why.
    if (!canvas->TextProblem().empty()) {
        engine::Log::Warning("The interface draws without text: {}", canvas->TextProblem());
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<ScreenPainter>(new ScreenPainter(std::move(scene), std::move(canvas)));
}

ScreenPainter::ScreenPainter(std::unique_ptr<engine::gfx::SceneRenderer> scene,
                             std::unique_ptr<engine::gfx::CanvasRenderer> canvas)
    : scene_(std::move(scene)), canvas_(std::move(canvas)) {
    // The lookup refers to the renderer itself, not to the member that owns it. `scene_` is
    // declared before `canvas_` and so destroyed after it, which keeps the reference good for as
    // long as the canvas renderer lives.
    engine::gfx::SceneRenderer& renderer = *scene_;
    canvas_->SetTextureLookup([&renderer](uint32_t textureId) { return renderer.TextureOf(textureId); });
}

const engine::gfx::FrameStats& ScreenPainter::SceneStats() const {
    return scene_->Stats();
}

void ScreenPainter::Paint(const engine::Runtime& runtime, const engine::gfx::RenderTarget& target) {
    const engine::gfx::PortraitViewport viewport =
        engine::gfx::PortraitViewport::Fit({target.width, target.height});
    if (viewport.FillsSurface()) {
        PaintGame(runtime, target);
        return;
    }
    if (!gameArea_ || gameArea_->Width() != viewport.size.x || gameArea_->Height() != viewport.size.y) {
        gameArea_ = std::make_unique<engine::gfx::Framebuffer>(viewport.size.x, viewport.size.y);
    }
    PaintGame(runtime, gameArea_->Target());
    gameArea_->CopyIntoViewport(target, viewport);
}

void ScreenPainter::PaintGame(const engine::Runtime& runtime, const engine::gfx::RenderTarget& target) {
    scene_->Render(runtime, engine::RenderSettings::Active(), target);
    const engine::CanvasDrawList list = engine::CanvasDrawList::Collect(runtime);
    // The screen shows the picture of the last camera that drew to it, and its depth.
    const engine::Camera* screenCamera = nullptr;
    for (const engine::Camera* camera : engine::Camera::LiveCameras(runtime)) {
        if (!camera->TargetTexture()) {
            screenCamera = camera;
        }
    }
    if (screenCamera) {
        canvas_->RenderWorld(list, {.view = screenCamera->ViewMatrix(),
                                    .projection = screenCamera->ProjectionMatrix(target.Aspect()),
                                    .target = target});
    }
    canvas_->Render(list, target);
}

engine::gfx::Image ScreenPainter::Picture(const engine::Runtime& runtime, glm::ivec2 size) {
    // The framebuffer is kept between calls and made anew only when the size changes, so a
    // sequence of pictures shares one.
    if (!picture_ || picture_->Width() != size.x || picture_->Height() != size.y) {
        picture_ = std::make_unique<engine::gfx::Framebuffer>(size.x, size.y);
    }
    Paint(runtime, picture_->Target());
    return engine::gfx::Image::Read(picture_->Target());
}

}  // namespace app
