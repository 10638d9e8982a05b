/*
 * Checks which graphic a screen point hits and what the canvas draw list holds. Both depend on the
 * same order: canvases by sort order and then hierarchy, and within a canvas parents before
 * children and earlier siblings before later ones. A raycast returns the topmost graphic that
 * accepts the pointer at that point, after masks, groups and disabled parts have been considered.
 * Elements made with Panel carry an image and can be hit, while those made with Element serve as
 * plain containers.
 */
#include <cmath>

#include "UiFixture.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

namespace engine::testing {
namespace {

using HitTestTest = UiFixture;

// Returns the base type, so the result compares directly with what Raycast gives.
Graphic* ImageOf(SceneObject& object) {
    return object.GetComponent<Image>();
}

// The panels reach 200 and 100 units from the centre, so an offset of 150 hits only the larger one
// and 250 misses both.
TEST_F(HitTestTest, LaterSiblingsAreOnTop) {
    SceneObject& back = Panel(canvasObject, "back", {400, 400});
    SceneObject& front = Panel(canvasObject, "front", {200, 200});
    EXPECT_EQ(events.Raycast(ScreenCentre), ImageOf(front));
    EXPECT_EQ(events.Raycast(ScreenCentre + Vec2{150, 0}), ImageOf(back));
    EXPECT_EQ(events.Raycast(ScreenCentre + Vec2{250, 0}), nullptr);

    front.GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(events.Raycast(ScreenCentre), ImageOf(back));

    // A child is drawn after its parent, so it is on top of it.
    SceneObject& child = Panel(back, "child", {50, 50});
    EXPECT_EQ(events.Raycast(ScreenCentre), ImageOf(child));
}

TEST_F(HitTestTest, CanvasesStackBySortOrderThenHierarchy) {
    SceneObject& base = Panel(canvasObject, "base", {400, 400});
    SceneObject& lowerCanvas = MakeCanvas("lower", -1);
    Panel(lowerCanvas, "under", {400, 400});
    EXPECT_EQ(events.Raycast(ScreenCentre), ImageOf(base));

    SceneObject& sameOrder = MakeCanvas("same", 0);
    SceneObject& later = Panel(sameOrder, "later", {400, 400});
    EXPECT_EQ(events.Raycast(ScreenCentre), ImageOf(later));

    // A nested canvas that sorts itself rises above canvases it would otherwise sit under.
    SceneObject& popup = Panel(base, "popup", {100, 100});
    Canvas& popupCanvas = popup.AddComponent<Canvas>();
    // Without its own sorting the popup is stacked with the base panel's canvas and stays under
    // the later one.
    EXPECT_EQ(events.Raycast(ScreenCentre), ImageOf(later));
    popupCanvas.SetOverrideSorting(true);
    popupCanvas.SetSortOrder(5);
    EXPECT_EQ(events.Raycast(ScreenCentre), ImageOf(popup));

    // Items run from back to front: the canvas at -1, then base and later at 0, and the popup at
    // 5.
    const CanvasDrawList list = CanvasDrawList::Collect(runtime);
    ASSERT_EQ(list.Items().size(), 4u);
    EXPECT_EQ(list.Items().front().canvas, lowerCanvas.GetComponent<Canvas>());
    EXPECT_EQ(list.Items().back().canvas, &popupCanvas);
}

// Each setup is applied to the top panel and then also to the window holding it, so the two add
// up. A setup that lets the pointer through first exposes the window and then the bottom panel.
// One that still blocks leaves the top panel hit both times.
TEST_F(HitTestTest, TopElementThatCannotTakeThePointerLetsItThrough) {
    struct Case {
        const char* name;
        void (*setUp)(SceneObject& top);
        bool topHit;
    };
    const Case cases[] = {
        {"plain", [](SceneObject&) {}, true},
        {"transparent still blocks", [](SceneObject& top) { top.GetComponent<Image>()->SetAlpha(0.0f); },
         true},
        {"faded group still blocks", [](SceneObject& top) { top.AddComponent<CanvasGroup>().SetAlpha(0.0f); },
         true},
        {"not a raycast target", [](SceneObject& top) { top.GetComponent<Image>()->SetRaycastTarget(false); },
         false},
        {"group lets touches through",
         [](SceneObject& top) { top.AddComponent<CanvasGroup>().SetBlocksRaycasts(false); }, false},
        {"image disabled", [](SceneObject& top) { top.GetComponent<Image>()->SetEnabled(false); }, false},
        {"object inactive", [](SceneObject& top) { top.SetActive(false); }, false},
        {"its canvas switched off", [](SceneObject& top) { top.AddComponent<Canvas>().SetEnabled(false); },
         false},
        {"scaled to nothing", [](SceneObject& top) { top.GetTransform().SetLocalScale(Vec3{0.0f}); }, false},
    };
    SceneObject& bottom = Panel(canvasObject, "bottom", {400, 400});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& window = Panel(canvasObject, "window", {300, 300});
        SceneObject& top = Panel(window, "top", {300, 300});
        c.setUp(top);
        EXPECT_EQ(events.Raycast(ScreenCentre), c.topHit ? ImageOf(top) : ImageOf(window));
        // The same rules hold for a whole window.
        c.setUp(window);
        EXPECT_EQ(events.Raycast(ScreenCentre), c.topHit ? ImageOf(top) : ImageOf(bottom));
        // Clears the window before the next case. The step is needed because destruction is not
        // immediate.
        runtime.Destroy(window);
        runtime.Step();
    }
}

// The row spans 30 to 130 units above the centre and the viewport ends at 100. The point at 120 is
// inside the row but clipped, while the one at 70 is inside both.
TEST_F(HitTestTest, MasksClipWhatLiesOutsideThem) {
    SceneObject& viewport = Element(canvasObject, "viewport", {200, 200});
    viewport.AddComponent<RectMask>();
    // The row reaches 30 units above the viewport.
    SceneObject& row = Panel(viewport, "row", {200, 100}, {0, 80});
    EXPECT_EQ(events.Raycast(ScreenCentre + Vec2{0, 120}), nullptr);
    EXPECT_EQ(events.Raycast(ScreenCentre + Vec2{0, 70}), ImageOf(row));

    const CanvasDrawList list = CanvasDrawList::Collect(runtime);
    ASSERT_EQ(list.Items().size(), 1u);
    ASSERT_TRUE(list.Items()[0].clip);
    // The clip is in screen coordinates, given as corner and size: the centre (540, 960) less 100
    // on each axis.
    EXPECT_EQ(*list.Items()[0].clip, (Rect{{440, 860}, {200, 200}}));
}

TEST_F(HitTestTest, PointerOverInterfaceByPositionAndByPress) {
    Panel(canvasObject, "button", {200, 200});
    const Vec2 outside = ScreenCentre + Vec2{0, 500};
    EXPECT_TRUE(events.IsPointerOverInterface(ScreenCentre));
    EXPECT_FALSE(events.IsPointerOverInterface(outside));

    events.PointerDown(3, ScreenCentre);
    // An integer asks about a pressed pointer instead of a position. The answer follows that
    // pointer's moves and is false once it is released, even over the panel.
    EXPECT_TRUE(events.IsPointerOverInterface(3));
    EXPECT_FALSE(events.IsPointerOverInterface(4));
    events.PointerMove(3, outside);
    EXPECT_FALSE(events.IsPointerOverInterface(3));
    events.PointerMove(3, ScreenCentre);
    events.PointerUp(3, ScreenCentre);
    EXPECT_FALSE(events.IsPointerOverInterface(3));
}

// The group's 0.5 multiplies only the image's alpha, 0.8 to 0.4, and leaves the other channels
// alone. The item's rectangle stays in local units around the pivot, and the matrix carries the
// offset of 10 and the position on screen.
TEST_F(HitTestTest, DrawListCarriesPlacementAndDrawColour) {
    SceneObject& window = Element(canvasObject, "window", {400, 400});
    window.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    SceneObject& panel = Panel(window, "panel", {100, 50}, {10, 0});
    panel.GetComponent<Image>()->SetColor({1, 0.5f, 0.25f, 0.8f});

    const CanvasDrawList list = CanvasDrawList::Collect(runtime);
    ASSERT_EQ(list.Items().size(), 1u);
    const CanvasDrawItem& item = list.Items()[0];
    EXPECT_EQ(item.graphic, ImageOf(panel));
    EXPECT_EQ(item.rect, (Rect{{-50, -25}, {100, 50}}));
    ExpectNear(Vec2{item.localToWorld * Vec4{0, 0, 0, 1}}, ScreenCentre + Vec2{10, 0});
    EXPECT_EQ(item.color, (Color{1, 0.5f, 0.25f, 0.4f}));
    EXPECT_FALSE(item.clip);
    EXPECT_TRUE(item.takesPointer);

    Image& image = *panel.GetComponent<Image>();
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillAmount(0.25f);
    EXPECT_EQ(image.FilledPart(item.rect), (Rect{{-50, -25}, {25, 50}}));
    // NaN does not replace the fill amount. The earlier 0.25 still applies, now to the height: 50
    // * 0.25 = 12.5, measured from the lower edge.
    image.SetFillAmount(NAN);
    image.SetFillMethod(FillMethod::Vertical);
    EXPECT_EQ(image.FilledPart(item.rect), (Rect{{-50, -25}, {100, 12.5f}}));
}

}  // namespace
}  // namespace engine::testing
