#include "game/device/FitForScreen.h"

#include <glm/gtx/norm.hpp>

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

bool IsRootCanvas(const engine::Transform& node) {
    const auto* canvas = node.GetSceneObject().GetComponent<engine::Canvas>();
    return canvas && canvas->IsRootCanvas();
}

// The rotation of the interface objects between the root canvas and `node`, which the screen shows.
engine::Quat RotationAbove(const engine::Transform& node) {
    // Each parent is multiplied in on the left, so the outermost comes first: P under G gives G *
    // P. The root canvas's own rotation stays out, and the image still turns with it.
    engine::Quat above = engine::IdentityRotation;
    for (const engine::Transform* parent = node.Parent(); parent && !IsRootCanvas(*parent);
         parent = parent->Parent()) {
        above = parent->LocalRotation() * above;
    }
    return above;
}

float ScaleToReach(float goal, float worldScale) {
    const float scale = goal / worldScale;
    return std::isfinite(scale) && scale != 0.0f ? scale : 1.0f;
}

}  // namespace

FitForScreen::FitForScreen(engine::Ref<engine::Image> image, ExpandMethod method,
                           const engine::Vec2& pictureSize)
    : Image(std::move(image)), Method(method), _pictureSize(pictureSize) {}

void FitForScreen::Awake() {
    const engine::Transform* parent = GetTransform().Parent();
    engine::Canvas* canvas =
        parent ? parent->GetSceneObject().GetComponentInParent<engine::Canvas>() : nullptr;
    engine::RectTransform* imageRect = Image ? Image->GetComponent<engine::RectTransform>() : nullptr;
    if (!canvas || !canvas->GetComponent<engine::RectTransform>() || !imageRect) {
        return;
    }
    CanvasRect = canvas->GetComponent<engine::RectTransform>();
    ImageRect = imageRect;

    imageRect->SetPivot(engine::Vec2{0.5f});
    imageRect->SetAnchors(engine::Vec2{0.5f}, engine::Vec2{0.5f});
    imageRect->SetAnchoredPosition(engine::Vec2{0.0f});
    engine::Transform& imageTransform = imageRect->GetTransform();
    // Turned first: the scale that reaches the screen depends on which way the axes point.
    imageTransform.SetLocalRotation(glm::inverse(RotationAbove(imageTransform)));
    imageTransform.SetLocalScale(engine::Vec3{1.0f});
    const engine::Mat4 toWorld = imageRect->LocalToWorldMatrix();
    const engine::Vec3 worldScale{glm::length(engine::Vec3{toWorld[0]}),
                                  glm::length(engine::Vec3{toWorld[1]}),
                                  glm::length(engine::Vec3{toWorld[2]})};
    const float scaleFactor = canvas->RootCanvas().ScaleFactor();
    imageTransform.SetLocalScale({ScaleToReach(scaleFactor, worldScale.x),
                                  ScaleToReach(scaleFactor, worldScale.y),
                                  ScaleToReach(scaleFactor, worldScale.z)});
    ImageSize = _pictureSize;
    LastMethod = Method;
}

void FitForScreen::Update() {
    if (!CanvasRect || !ImageRect) {
        return;
    }
    const engine::Vec2 canvasSize = CanvasRect->Size();
    // Squared length, so differences below 1e-5 count as no change. The last size starts at zero,
    // which makes the first canvas with a real size count as changed.
    if (glm::length2(canvasSize - LastCanvasSize) < 1e-10f && Method == LastMethod) {
        return;
    }
    ImageRect->SetSize(FittedSize(canvasSize));
    LastCanvasSize = canvasSize;
    LastMethod = Method;
}

engine::Vec2 FitForScreen::FittedSize(const engine::Vec2& canvasSize) const {
    const float w = canvasSize.x;
    const float h = canvasSize.y;
    const float iw = ImageSize.x;
    const float ih = ImageSize.y;
    const bool hasProportions = iw > 0.0f && ih > 0.0f && std::isfinite(iw) && std::isfinite(ih);
    if (Method == ExpandMethod::Stretch || !hasProportions) {
        return canvasSize;
    }
    // Compared as products, which a zero-width canvas cannot turn into a division by zero.
    const bool canvasIsWider = h * iw <= ih * w;
    // A 1000 x 2000 picture on a 1200 x 2000 canvas has the wider canvas. Fill then takes the full
    // width, 1200 x 2400, and overflows in height; Fit takes the full height, 1000 x 2000, and
    // leaves bars at the sides.
    const bool fullWidth = (Method == ExpandMethod::Fill) == canvasIsWider;
    return fullWidth ? engine::Vec2{w, w * ih / iw} : engine::Vec2{h * iw / ih, h};
}

}  // namespace game
