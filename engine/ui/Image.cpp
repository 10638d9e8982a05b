/*
 * Keeps the fill amount and corner radius in range and cuts a rect down to its filled part.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::SetFillAmount(float amount) {
    // Checked first because std::clamp would let a NaN through.
    if (!std::isnan(amount)) {
        fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
    }
}

Rect Image::FilledPart(const Rect& rect) const {
    Rect part = rect;
    if (fillMethod_ == FillMethod::Horizontal) {
        // The minimum corner stays put: 200 wide at 0.25 leaves the left 50.
        part.size.x *= fillAmount_;
    } else if (fillMethod_ == FillMethod::Vertical) {
        part.size.y *= fillAmount_;
    }
    return part;
}

void Image::SetCornerRadius(float radius) {
    if (!std::isnan(radius)) {
        cornerRadius_ = std::max(radius, 0.0f);
    }
}

}  // namespace engine
