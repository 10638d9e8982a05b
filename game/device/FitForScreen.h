// Sizes a full-screen picture (a backdrop, a splash) to its canvas by one of the ExpandMethod
// rules, and again whenever the canvas changes size or the method is changed. On creation it puts
// the image in the middle of the canvas at the canvas's own scale, unturned, whatever lies between
// them (a turn above a parent's uneven scale is the exception: the skew it makes is beyond any
// scale to undo). Outside any canvas it never acts.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/device/ExpandMethod.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class FitForScreen : public engine::Behaviour {
public:
    // `pictureSize` is the size of the image's picture in pixels, which gives the proportions to
    // keep; a picture without an area has none and is stretched.
    FitForScreen(engine::Ref<engine::Image> image, ExpandMethod method, const engine::Vec2& pictureSize);

    // Editor fields; the method may be changed while the game runs.
    engine::Ref<engine::Image> Image;
    ExpandMethod Method;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Vec2 FittedSize(const engine::Vec2& canvasSize) const;

    engine::Vec2 _pictureSize;
    engine::Ref<engine::RectTransform> CanvasRect;
    engine::Vec2 LastCanvasSize{0.0f};
    engine::Ref<engine::RectTransform> ImageRect;
    engine::Vec2 ImageSize{0.0f};
    ExpandMethod LastMethod = ExpandMethod::Fill;
};

}  // namespace game
