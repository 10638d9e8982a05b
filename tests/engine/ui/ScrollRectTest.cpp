/*
 * Checks that a scroll view moves its content by normalized position and by dragging, and stops at
 * the content's edges. The content is 600 units taller than the viewport, so its top edge travels
 * between y 1160 (position 1) and 1760 (position 0). Each test reads that edge through ContentTop,
 * and the listener collects the positions reported.
 */
#include <vector>

#include "UiFixture.h"
#include "engine/ui/ScrollRect.h"

namespace engine::testing {
namespace {

// A 400 x 400 viewport at the screen centre (y 760 to 1160) over a content 1000 units tall whose
// pivot is its top edge, as a list that grows downwards has.
class ScrollRectTest : public UiFixture {
protected:
    // A Panel, since drags need an image to hit.
    SceneObject& view = Panel(canvasObject, "view", {400, 400});
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    SceneObject& content = Element(view, "content", {400, 1000});
    std::vector<Vec2> heard;

    ScrollRectTest() {
        RectOf(content).SetAnchors({0.5f, 1}, {0.5f, 1});
        RectOf(content).SetPivot({0.5f, 1});
        scroll.SetContent(&RectOf(content));
        scroll.SetHorizontal(false);
        scroll.AddValueChangedListener([this](const Vec2& position) { heard.push_back(position); });
    }

    // Corner 1 is the upper-left one.
    float ContentTop() const { return RectOf(content).WorldCorners()[1].y; }
};

TEST_F(ScrollRectTest, NormalizedPositionPlacesTheContent) {
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1.0f, 1e-3f);
    scroll.SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(ContentTop(), 1160.0f + 600.0f, 1e-3f);
    // A quarter up from the bottom leaves three quarters of the travel above the viewport: 0.75 x
    // 600 = 450.
    scroll.SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(ContentTop(), 1160.0f + 450.0f, 1e-3f);
    // Values beyond the range are held to it, so 7 acts as 1.
    scroll.SetVerticalNormalizedPosition(7.0f);
    EXPECT_NEAR(ContentTop(), 1160.0f, 1e-3f);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_NEAR(heard[1].y, 0.25f, 1e-3f);

    // Content that fits has nowhere to go.
    RectOf(content).SetSizeDelta({400, 300});
    scroll.SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(ContentTop(), 1160.0f, 1e-3f);
    // The position reads 0 although the content's top still lines up with the viewport's.
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.0f, 1e-3f);
}

TEST_F(ScrollRectTest, DragMovesTheContentWithTheFingerWithinItsEdges) {
    events.PointerDown(0, ScreenCentre);
    // The content follows by the full 100 units; no part of the first movement is lost.
    events.PointerMove(0, ScreenCentre + Vec2{30, 100});
    EXPECT_NEAR(ContentTop(), 1260.0f, 1e-3f);
    EXPECT_NEAR(RectOf(content).WorldCorners()[1].x, 340.0f, 1e-3f);  // horizontal scrolling is off
    // Following the finger would put the top at 3160, so it stops at 1760.
    events.PointerMove(0, ScreenCentre + Vec2{0, 2000});
    EXPECT_NEAR(ContentTop(), 1760.0f, 1e-3f);
    // Below the press point the top would drop under 1160, where the content stops again.
    events.PointerMove(0, ScreenCentre + Vec2{0, -50});
    events.PointerUp(0, ScreenCentre + Vec2{0, -50});
    EXPECT_NEAR(ContentTop(), 1160.0f, 1e-3f);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1.0f, 1e-3f);
    EXPECT_NEAR(heard.back().y, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
