/*
 * Checks that a slider turns pointer positions along its track into values, and that its fill and
 * handle show the value. The fixture sets a range of 0 to 10 on a 1000-unit track, so a fraction
 * of the track times ten is the value. AlongTrack gives the pointer positions, and the listener
 * collects the values reported to compare with the slider's own.
 */
#include <cmath>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Slider.h"

namespace engine::testing {
namespace {

// A 1000-unit track across the screen centre, with a fill and a handle that follow the value.
class SliderTest : public UiFixture {
protected:
    // The track runs from x 40 to 1040 and from y 940 to 980.
    SceneObject& sliderObject = Panel(canvasObject, "slider", {1000, 40});
    Slider& slider = sliderObject.AddComponent<Slider>();
    // The size of zero is a size delta: stretched by its anchors in the constructor, the area
    // covers the whole slider.
    SceneObject& fillArea = Element(sliderObject, "fill area", Vec2{0.0f});
    SceneObject& fill = Element(fillArea, "fill", Vec2{0.0f});
    SceneObject& handle = Panel(sliderObject, "handle", {40, 40});
    std::vector<float> heard;

    SliderTest() {
        RectOf(fillArea).SetAnchors({0, 0}, {1, 1});
        RectOf(fill).SetAnchors({0, 0}, {1, 1});
        slider.SetFillRect(&RectOf(fill));
        slider.SetHandleRect(&RectOf(handle));
        slider.SetMaxValue(10.0f);
        slider.AddValueChangedListener([this](float value) { heard.push_back(value); });
    }

    // The screen point at a fraction of the track (from its left or bottom end).
    static Vec2 AlongTrack(float t, int axis) {
        Vec2 point = ScreenCentre;
        // For t = 0.25 on axis 0 this gives x = 540 - 250 = 290; on axis 1, y = 960 - 250 = 710.
        point[axis] += (t - 0.5f) * 1000.0f;
        return point;
    }
};

TEST_F(SliderTest, PressAndDragSetTheValueAlongTheTrack) {
    struct Case {
        SliderDirection direction;
        bool wholeNumbers;
        float pressAt, dragTo;
        float pressValue, dragValue;
    };
    // The reversed directions count from the other end, so 0.25 gives 10 x 0.75 = 7.5. Whole
    // numbers round to the nearest: 2.6 to 3 and 6.4 to 6. Drags past either end stop at 10 or 0.
    const Case cases[] = {
        {SliderDirection::LeftToRight, false, 0.25f, 0.62f, 2.5f, 6.2f},
        {SliderDirection::RightToLeft, false, 0.25f, 0.62f, 7.5f, 3.8f},
        {SliderDirection::BottomToTop, false, 0.25f, 0.62f, 2.5f, 6.2f},
        {SliderDirection::TopToBottom, false, 0.25f, 0.62f, 7.5f, 3.8f},
        {SliderDirection::LeftToRight, true, 0.26f, 0.64f, 3.0f, 6.0f},
        {SliderDirection::LeftToRight, false, 0.5f, 1.7f, 5.0f, 10.0f},
        {SliderDirection::LeftToRight, false, 0.5f, -3.0f, 5.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "direction " << static_cast<int>(c.direction) << " whole "
                                          << c.wholeNumbers << " drag to " << c.dragTo);
        const int axis =
            c.direction == SliderDirection::LeftToRight || c.direction == SliderDirection::RightToLeft ? 0
                                                                                                       : 1;
        // The long side has to lie along the axis being dragged, as AlongTrack assumes a length of
        // 1000 on both.
        RectOf(sliderObject).SetSizeDelta(axis == 0 ? Vec2{1000, 40} : Vec2{40, 1000});
        slider.SetDirection(c.direction);
        slider.SetWholeNumbers(c.wholeNumbers);
        // Starting from 0 makes each press a real change, since no case presses at value 0.
        slider.SetValueWithoutNotify(0.0f);
        // Cleared after the setup, so only values from this case's press and drag are checked.
        heard.clear();

        events.PointerDown(0, AlongTrack(c.pressAt, axis));
        EXPECT_NEAR(slider.Value(), c.pressValue, 1e-3f);
        // The very first movement drags: a slider needs no threshold.
        events.PointerMove(0, AlongTrack(c.pressAt, axis) + Vec2{1.0f});
        events.PointerMove(0, AlongTrack(c.dragTo, axis));
        events.PointerUp(0, AlongTrack(c.dragTo, axis));
        EXPECT_NEAR(slider.Value(), c.dragValue, 1e-3f);
        // Stops the test here if nothing was heard, as back() on an empty vector is undefined.
        ASSERT_FALSE(heard.empty());
        EXPECT_NEAR(heard.back(), c.dragValue, 1e-3f);
        // The values on the way must be whole too, not just the last.
        for (const float value : heard) {
            EXPECT_TRUE(!c.wholeNumbers || value == std::round(value)) << value;
        }
    }
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
    slider.SetValue(2.5f);
    // A quarter of the track is 250 units, so the fill ends at x 290. The handle, 40 wide, is
    // centred there and starts at 270.
    ExpectScreenRect(RectOf(fill), {40, 940}, {290, 980});
    EXPECT_NEAR(RectOf(handle).WorldCorners()[0].x, 270.0f, 1e-3f);

    // Changing the direction moves the fill at once, without a new value: it now spans 1040 - 250
    // = 790 to 1040.
    slider.SetDirection(SliderDirection::RightToLeft);
    ExpectScreenRect(RectOf(fill), {790, 940}, {1040, 980});
}

TEST_F(SliderTest, RangeChangesKeepTheValueInside) {
    slider.SetValue(8.0f);
    // Lowering the maximum pulls the value from 8 to 5 and notifies, as the list below shows.
    slider.SetMaxValue(5.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 5.0f);
    // NaN fails each comparison with a bound, so clamping by comparison alone could let it
    // through. The value stays 5 and nothing is reported.
    slider.SetValue(NAN);
    slider.SetMinValue(5.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 5.0f);
    // With both ends at 5 the fraction would be 0 / 0; it has to read as 0.
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.0f);
    EXPECT_EQ(heard, (std::vector<float>{8.0f, 5.0f}));

    slider.SetInteractable(false);
    events.PointerDown(0, AlongTrack(0.9f, 0));
    EXPECT_FLOAT_EQ(slider.Value(), 5.0f);
}

}  // namespace
}  // namespace engine::testing
