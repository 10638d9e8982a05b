// A sprite or a plain panel: a colour, a sprite by name, an optional fill that shows only part of
// it (progress bars, gauges) and a corner radius for rounded panels.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

enum class FillMethod {
    // The whole image.
    None,
    // From the left edge to the right.
    Horizontal,
    // From the bottom edge up.
    Vertical,
    // Clockwise from the top, around the centre.
    Radial360,
};

class Image final : public Clonable<Image, Graphic> {
public:
    GraphicKind Kind() const override { return GraphicKind::Image; }

    // The name of a picture in the runtime's SpriteRegistry, shown tinted by the colour; empty, or a
    // name with no picture, for a plain panel in the image's colour.
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }

    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    // Kept within [0, 1]; a NaN is ignored.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // The part of `rect` that a horizontal or vertical fill shows; the whole rect otherwise (a
    // radial fill is cut by the renderer).
    Rect FilledPart(const Rect& rect) const;

    // In canvas units; never negative.
    float CornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius);

private:
    std::string sprite_;
    FillMethod fillMethod_ = FillMethod::None;
    float fillAmount_ = 1.0f;
    float cornerRadius_ = 0.0f;
};

}  // namespace engine
