/*
 * Turns pointer positions and set values into one value within the range, and shows it by moving
 * the anchors of the fill and the handle. Pointer input passes through MoveTo to a normalized
 * value; range changes go straight to Set, which limits the value, places the visuals and then
 * tells listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/CloneContext.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetMinValue(float value) {
    if (!std::isnan(value)) {
        minValue_ = value;
        // Refits the value to the new range at once. Going from 0..1 to 5..10 with value 0,
        // setting the minimum first gives 1 (range 1..5), and the maximum then gives 5, each
        // reported.
        Set(value_, true);
    }
}

void Slider::SetMaxValue(float value) {
    if (!std::isnan(value)) {
        maxValue_ = value;
        Set(value_, true);
    }
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    wholeNumbers_ = wholeNumbers;
    Set(value_, true);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero.
    if (minValue_ == maxValue_) {
        return 0.0f;
    }
    return (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::SetNormalizedValue(float normalized) {
    if (!std::isnan(normalized)) {
        const float t = std::clamp(normalized, 0.0f, 1.0f);
        SetValue(minValue_ + (maxValue_ - minValue_) * t);
    }
}

void Slider::SetDirection(SliderDirection direction) {
    direction_ = direction;
    PlaceVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = fill;
    PlaceVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_ = handle;
    PlaceVisuals();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    MoveTo(event.position);
}

void Slider::OnBeginDrag(const PointerEvent& event) {
    MoveTo(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    MoveTo(event.position);
}

void Slider::RemapReferences(const CloneContext& context) {
    Selectable::RemapReferences(context);
    context.Remap(fill_);
    context.Remap(handle_);
}

void Slider::Set(float value, bool notify) {
    if (std::isnan(value)) {
        return;
    }
    const float before = value_;
    value_ = Clamped(value);
    // Done even when the value is unchanged, because a new range moves its share of the track.
    // Listeners run afterwards and find the visuals in place.
    PlaceVisuals();
    if (notify && value_ != before) {
        changed_.Invoke(value_);
    }
}

float Slider::Clamped(float value) const {
    // The ends are sorted because the minimum may exceed the maximum, and std::clamp needs them in
    // order.
    const float clamped = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    return wholeNumbers_ ? std::round(clamped) : clamped;
}

void Slider::MoveTo(const Vec2& screenPixels) {
    if (!IsInteractable()) {
        return;
    }
    // The track is the area the handle or the fill moves in: their parent's rect.
    const RectTransform* track = GetComponent<RectTransform>();
    if (const RectTransform* moving = handle_ ? handle_.Get() : fill_.Get()) {
        if (const RectTransform* parent = moving->ParentRect()) {
            track = parent;
        }
    }
    if (!track) {
        return;
    }
    const std::optional<Vec2> local = track->ScreenPointToLocal(screenPixels);
    const Rect rect = track->GetRect();
    const int axis = Axis();
    if (!local || rect.size[axis] <= 0.0f) {
        return;
    }
    // On a track from -100 to 100, local 50 gives 150 / 200 = 0.75, or 0.25 when reversed. Points
    // beyond the ends count as the ends.
    const float t = std::clamp(((*local)[axis] - rect.min[axis]) / rect.size[axis], 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

void Slider::PlaceVisuals() {
    const int axis = Axis();
    const float t = std::clamp(NormalizedValue(), 0.0f, 1.0f);
    const float at = Reversed() ? 1.0f - t : t;
    if (RectTransform* fill = fill_.Get()) {
        Vec2 min = fill->AnchorMin();
        Vec2 max = fill->AnchorMax();
        // The fill grows from the end where the value is lowest: at 0.3 it spans 0 to 0.3, or 0.7
        // to 1 when reversed. Anchors on the other axis are kept.
        min[axis] = Reversed() ? at : 0.0f;
        max[axis] = Reversed() ? 1.0f : at;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handle_.Get()) {
        Vec2 min = handle->AnchorMin();
        Vec2 max = handle->AnchorMax();
        // Equal anchors pin the handle to one point, so its length along the track does not change
        // with the value.
        min[axis] = at;
        max[axis] = at;
        handle->SetAnchors(min, max);
    }
}

int Slider::Axis() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

}  // namespace engine
