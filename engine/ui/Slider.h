// A value between a minimum and a maximum, set by pressing or dragging along its track. It places
// its fill rect and its handle by their anchors, so they follow the value at any size.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Clonable<Slider, Selectable>, public DragHandler {
public:
    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    // Changing the range keeps the value inside it, notifying when that moves it.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool wholeNumbers);

    float Value() const { return value_; }
    // Clamped to the range and rounded when whole numbers are asked for; a NaN is ignored.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value as a fraction of the range; 0 when the range is empty.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection direction);
    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);

    int AddValueChangedListener(std::function<void(float)> listener) {
        return changed_.Add(std::move(listener));
    }
    bool RemoveValueChangedListener(int id) { return changed_.Remove(id); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& /*event*/) override {}
    bool UsesDragThreshold() const override { return false; }

    void RemapReferences(const CloneContext& context) override;

private:
    void Set(float value, bool notify);
    float Clamped(float value) const;
    void MoveTo(const Vec2& screenPixels);
    void PlaceVisuals();
    int Axis() const;
    bool Reversed() const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
    ListenerList<float> changed_;
};

}  // namespace engine
