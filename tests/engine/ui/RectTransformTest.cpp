/*
 * Checks how anchors, pivot, position and size place a rectangle inside its parent, and how scale,
 * rotation and reparenting act on the result. The expected values are screen corners, which equal
 * canvas units here because the canvas has one pixel per unit. The tests hang children from a
 * parent of known place, so each number can be worked out from the parent's edges.
 */
#include <cmath>

#include "UiFixture.h"

namespace engine::testing {
namespace {

class RectTransformTest : public UiFixture {
protected:
    // 400 x 200, centred on the screen: from (340, 860) to (740, 1060).
    SceneObject& parent = Element(canvasObject, "parent", {400.0f, 200.0f});
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectInsideItsParent) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Vec2 screenMin, screenMax;
    };
    // The size is the anchors' span of the parent plus the size delta, and the pivot sits at the
    // anchored position from the anchors. In the top strip the width is 400 + 0 and the height 0 +
    // 30; its pivot, the top edge, is at 1060 - 5 = 1055, so the bottom is at 1025.
    const Case cases[] = {
        {"fixed, centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {490, 935},
         {590, 985}},
        {"fixed, lower-left pivot", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {350, 880}, {450, 930}},
        {"fixed, upper-right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {630, 1000}, {730, 1050}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {340, 860}, {740, 1060}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {350, 880}, {730, 1040}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 30}, {340, 1025}, {740, 1055}},
        {"half-width, off-centre pivot", {0, 0}, {0.5f, 1}, {0, 0}, {10, 0}, {0, 0}, {350, 860}, {550, 1060}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share a parent without a layout group, so earlier children do not move later
        // ones.
        SceneObject& child = parent.CreateChild(c.name);
        auto& rect = child.AddComponent<RectTransform>();
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetAnchoredPosition(c.anchoredPosition);
        rect.SetSizeDelta(c.sizeDelta);
        ExpectScreenRect(rect, c.screenMin, c.screenMax);
        ExpectNear(rect.Size(), c.screenMax - c.screenMin);
    }
}

TEST_F(RectTransformTest, ParentSizeChangesCarryIntoStretchedChildren) {
    SceneObject& child = Element(parent, "child", Vec2{0.0f});
    RectOf(child).SetAnchors({0, 0}, {1, 1});
    // Offsets run from the anchors to the matching corners, so these leave a margin of 10 on each
    // side.
    RectOf(child).SetOffsets({10, 10}, {-10, -10});
    ExpectScreenRect(RectOf(child), {350, 870}, {730, 1050});

    // The parent shrinks about its centre to (440, 910) to (640, 1010); the child keeps its
    // margins, not its size.
    RectOf(parent).SetSize({200, 100});
    ExpectScreenRect(RectOf(child), {450, 920}, {630, 1000});
    ExpectNear(RectOf(child).OffsetMin(), {10, 10});
    ExpectNear(RectOf(child).OffsetMax(), {-10, -10});

    // The height asked for is the final one, although the child is stretched over a parent 100
    // high.
    RectOf(child).SetHeight(20);
    EXPECT_FLOAT_EQ(RectOf(child).Size().y, 20.0f);
}

TEST_F(RectTransformTest, TransformScaleAndRotationTurnTheRectAboutItsPivot) {
    SceneObject& child = Element(parent, "child", {100, 50});
    // With the pivot at its lower-left corner, the child starts at the parent's centre, (540,
    // 960), and that point stays put while it is scaled and turned.
    RectOf(child).SetPivot({0, 0});
    child.GetTransform().SetLocalScale({2, 2, 1});
    ExpectScreenRect(RectOf(child), {540, 960}, {740, 1060});

    child.GetTransform().SetLocalEulerAngles({0, 0, 90});
    const auto corners = RectOf(child).WorldCorners();
    // Corners keep their place in the element's own space: index 2 is still its upper-right one,
    // now turned to (-100, 200) from the pivot.
    ExpectNear(Vec2{corners[2]}, {440, 1160});  // (200, 100) turned a quarter anticlockwise

    // Scale above the child counts too, and screen points map back to the same local point.
    parent.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    const Vec2 local{30, 20};
    // The parent's half cancels the child's double scale, so (30, 20) turns to (-20, 30) and is
    // seen at (520, 990). Mapping back has to undo both scales and the rotation.
    const std::optional<Vec2> back =
        RectOf(child).ScreenPointToLocal(Vec2{RectOf(child).TransformPoint(local)});
    ASSERT_TRUE(back);
    ExpectNear(*back, local);
    // Local points count from the pivot, here the lower-left corner, so x = -10 is outside.
    EXPECT_TRUE(RectOf(child).ContainsScreenPoint(Vec2{RectOf(child).TransformPoint({10, 10})}));
    EXPECT_FALSE(RectOf(child).ContainsScreenPoint(Vec2{RectOf(child).TransformPoint({-10, 10})}));
}

TEST_F(RectTransformTest, ElementsSeenEdgeOnOrScaledToNothingMapNoScreenPoint) {
    SceneObject& child = Element(parent, "child", {100, 50});
    // Turned a quarter about y, the element is seen as a line, and a screen point no longer names
    // one local point. The result is empty even at the element's own centre.
    child.GetTransform().SetLocalEulerAngles({0, 90, 0});
    EXPECT_FALSE(RectOf(child).ScreenPointToLocal(ScreenCentre));
    EXPECT_FALSE(RectOf(child).ContainsScreenPoint(ScreenCentre));

    // Undoes the rotation, so that the zero scale alone has to cause the miss.
    child.GetTransform().SetLocalEulerAngles({0, 0, 0});
    child.GetTransform().SetLocalScale({0, 0, 0});
    EXPECT_FALSE(RectOf(child).ContainsScreenPoint(ScreenCentre));
}

TEST_F(RectTransformTest, ReparentingCanKeepThePlaceOnScreen) {
    SceneObject& child = Element(parent, "child", {100, 50}, {50, 25});
    SceneObject& other = Element(canvasObject, "other", {200, 200}, {-300, -500});
    // Stretched, this parent is 1280 x 2120 and centred at (240, 460), so a child that merely kept
    // its anchored position would jump.
    RectOf(other).SetAnchors({0, 0}, {1, 1});
    const auto before = RectOf(child).WorldCorners();

    RectOf(child).SetParent(&RectOf(other), true);
    EXPECT_EQ(child.GetTransform().Parent(), &other.GetTransform());
    const auto after = RectOf(child).WorldCorners();
    for (size_t i = 0; i < before.size(); ++i) {
        ExpectNear(Vec2{after[i]}, Vec2{before[i]});
    }

    RectOf(child).SetParent(&RectOf(parent), false);
    // The child's anchors and the parent's pivot are both central, so the two positions are
    // measured from the same point.
    ExpectNear(RectOf(child).LocalPosition(), RectOf(child).AnchoredPosition());
}

}  // namespace
}  // namespace engine::testing
