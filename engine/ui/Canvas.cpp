/*
 * Derives a canvas's scale, size and root matrix from one shared screen size, and tracks the
 * enabled canvases in one shared registry. Enabling a canvas adds a reference and disabling
 * removes it; LiveCanvases also drops references that have gone null, then picks out those of one
 * runtime. Whether a canvas is a root is worked out from its ancestors on each call, so moving it
 * in the hierarchy needs no update here.
 */
#include "engine/ui/Canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Vec2 screenSize{1080.0f, 1920.0f};

std::vector<Ref<Canvas>>& Registry() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

// The highest canvas among the object's ancestors, or null.
Canvas* TopCanvasAbove(const Transform& transform) {
    // The walk doesn't stop at the first match: each later find replaces the one before, so the
    // highest is left. Canvases are not tested for being enabled.
    Canvas* top = nullptr;
    for (const Transform* node = transform.Parent(); node; node = node->Parent()) {
        if (Canvas* canvas = node->GetSceneObject().GetComponent<Canvas>()) {
            top = canvas;
        }
    }
    return top;
}

}  // namespace

Vec2 Canvas::ScreenSize() {
    return screenSize;
}

void Canvas::SetScreenSize(const Vec2& pixels) {
    // A size that isn't finite leaves the old one in place. The floor of one pixel keeps the
    // ratios and logarithms in ScaleFactor finite.
    if (std::isfinite(pixels.x) && std::isfinite(pixels.y)) {
        screenSize = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
    }
}

void Canvas::SetReferenceResolution(const Vec2& resolution) {
    if (std::isfinite(resolution.x) && std::isfinite(resolution.y)) {
        referenceResolution_ = {std::max(resolution.x, 1.0f), std::max(resolution.y, 1.0f)};
    }
}

void Canvas::SetMatchWidthOrHeight(float match) {
    // Clamping would let NaN through, since its comparisons with NaN are all false.
    if (!std::isnan(match)) {
        matchWidthOrHeight_ = std::clamp(match, 0.0f, 1.0f);
    }
}

float Canvas::ScaleFactor() const {
    if (renderMode_ != CanvasRenderMode::ScreenSpaceOverlay || !IsRootCanvas()) {
        return 1.0f;
    }
    // A 2160 x 1920 screen with a 1080 x 1920 reference gives logs of 1 and 0. A match of 0 then
    // scales by 2, a match of 1 by 1, and 0.5 by about 1.41.
    const float widthLog = std::log2(screenSize.x / referenceResolution_.x);
    const float heightLog = std::log2(screenSize.y / referenceResolution_.y);
    return std::exp2(widthLog + (heightLog - widthLog) * matchWidthOrHeight_);
}

Vec2 Canvas::Size() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!IsRootCanvas()) {
        return rect ? rect->Size() : Vec2{0.0f};
    }
    if (renderMode_ == CanvasRenderMode::ScreenSpaceOverlay) {
        // A 2160 x 3840 screen at scale 2 is 1080 x 1920 canvas units.
        return screenSize / ScaleFactor();
    }
    return rect ? rect->SizeDelta() : Vec2{0.0f};
}

bool Canvas::IsRootCanvas() const {
    return TopCanvasAbove(GetTransform()) == nullptr;
}

Canvas& Canvas::RootCanvas() {
    Canvas* top = TopCanvasAbove(GetTransform());
    return top ? *top : *this;
}

Mat4 Canvas::RootMatrix() const {
    if (renderMode_ == CanvasRenderMode::WorldSpace) {
        return GetTransform().LocalToWorldMatrix();
    }
    const RectTransform* rect = GetComponent<RectTransform>();
    const Vec2 pivot = rect ? rect->Pivot() : Vec2{0.5f};
    const float scale = ScaleFactor();
    // The scale applies first, then the shift, so the pivot's place on the screen stays in
    // unscaled pixels: a centre pivot on 1080 x 1920 puts the origin at (540, 960).
    return glm::scale(glm::translate(Mat4{1.0f}, Vec3{pivot * screenSize, 0.0f}), Vec3{scale});
}

std::vector<Canvas*> Canvas::LiveCanvases(const Runtime& runtime) {
    auto& registry = Registry();
    // Null references have to go before the loop below dereferences each entry.
    std::erase_if(registry, [](const Ref<Canvas>& canvas) { return !canvas; });
    std::vector<Canvas*> live;
    for (const Ref<Canvas>& canvas : registry) {
        if (&canvas->GetRuntime() == &runtime) {
            live.push_back(canvas.Get());
        }
    }
    return live;
}

void Canvas::HandleEnable() {
    Registry().emplace_back(this);
}

void Canvas::HandleDisable() {
    std::erase_if(Registry(), [this](const Ref<Canvas>& canvas) { return !canvas || canvas == this; });
}

}  // namespace engine
