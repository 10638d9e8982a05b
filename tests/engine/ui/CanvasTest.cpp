/*
 * Checks how a canvas turns layout units into screen pixels, and what a nested or world-space
 * canvas does differently. The scale factor comes from the screen size, the reference resolution
 * and the width-or-height match. Screen size is set through static calls and shared between
 * canvases, so changing it moves existing elements without rebuilding them.
 */
#include <cmath>

#include "UiFixture.h"

namespace engine::testing {
namespace {

using CanvasTest = UiFixture;

TEST_F(CanvasTest, ReferenceLayoutScalesToTheScreen) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    // At 1080 x 2400 the width ratio is 1 and the height ratio 1.25. Match 0 takes the first, 1
    // the second, and 0.5 their geometric mean, sqrt(1.25). At 2160 x 1920 the ratios 2 and 1 give
    // sqrt(2) in the same way.
    const Case cases[] = {
        {{1080, 1920}, 0.0f, 1.0f},
        {{1080, 1920}, 1.0f, 1.0f},
        {{540, 960}, 0.0f, 0.5f},
        {{540, 960}, 1.0f, 0.5f},
        {{1080, 2400}, 0.0f, 1.0f},
        {{1080, 2400}, 1.0f, 1.25f},
        {{1080, 2400}, 0.5f, std::sqrt(1.25f)},
        {{2160, 1920}, 0.5f, std::sqrt(2.0f)},
    };
    Canvas& canvas = *canvasObject.GetComponent<Canvas>();
    // With no size of its own and anchors on opposite corners, it takes exactly the canvas's size.
    SceneObject& full = Element(canvasObject, "full", Vec2{0.0f});
    RectOf(full).SetAnchors({0, 0}, {1, 1});
    // A reference-width bar across the bottom, 100 units high.
    SceneObject& bar = Element(canvasObject, "bar", {1080, 100});
    RectOf(bar).SetAnchors({0.5f, 0}, {0.5f, 0});
    RectOf(bar).SetPivot({0.5f, 0});

    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        Canvas::SetScreenSize(c.screen);
        canvas.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f);
        ExpectNear(canvas.Size(), c.screen / c.scale, 0.01f);
        ExpectScreenRect(RectOf(full), {0, 0}, c.screen);
        // The bar may be wider than the screen: at scale 1.25 it is 1350 pixels on 1080, so its
        // left edge lies at -135.
        const float barWidth = 1080.0f * c.scale;
        ExpectScreenRect(RectOf(bar), {(c.screen.x - barWidth) / 2, 0},
                         {(c.screen.x + barWidth) / 2, 100 * c.scale});
    }
}

// One bad axis resets both: {NAN, 100} reads back as {1, 1}.
TEST_F(CanvasTest, ScreenAndReferenceSizesStayUsable) {
    Canvas& canvas = *canvasObject.GetComponent<Canvas>();
    Canvas::SetScreenSize({0, -5});
    ExpectNear(Canvas::ScreenSize(), {1, 1});
    Canvas::SetScreenSize({NAN, 100});
    ExpectNear(Canvas::ScreenSize(), {1, 1});
    // A usable screen again, so that the reference size and match are the only bad inputs below.
    Canvas::SetScreenSize({540, 960});
    canvas.SetReferenceResolution({0, 0});
    canvas.SetMatchWidthOrHeight(NAN);
    EXPECT_TRUE(std::isfinite(canvas.ScaleFactor()));
    EXPECT_GT(canvas.ScaleFactor(), 0.0f);
}

TEST_F(CanvasTest, NestedCanvasesAreLaidOutAsPartOfTheRoot) {
    SceneObject& window = Element(canvasObject, "window", {400, 400}, {100, 0});
    Canvas& nested = window.AddComponent<Canvas>();
    SceneObject& child = Element(window, "child", {100, 100});
    Canvas::SetScreenSize({540, 960});

    EXPECT_FALSE(nested.IsRootCanvas());
    EXPECT_EQ(&nested.RootCanvas(), canvasObject.GetComponent<Canvas>());
    // The root already applies its 0.5 to the whole tree, so a nested factor other than 1 would
    // scale twice. The window's centre is at 270 + 100 * 0.5 = 320, and the child reaches 25
    // pixels to either side.
    EXPECT_FLOAT_EQ(nested.ScaleFactor(), 1.0f);
    ExpectScreenRect(RectOf(child), {295, 455}, {345, 505});
}

TEST_F(CanvasTest, WorldSpaceCanvasFollowsItsTransformAndTakesNoPointer) {
    SceneObject& gauge = MakeCanvas("gauge");
    gauge.GetComponent<Canvas>()->SetRenderMode(CanvasRenderMode::WorldSpace);
    RectOf(gauge).SetSizeDelta({200, 40});
    gauge.GetTransform().SetPosition({0, 3, 10});
    gauge.GetTransform().SetLocalScale(Vec3{0.01f});
    SceneObject& bar = Panel(gauge, "bar", Vec2{0.0f});
    RectOf(bar).SetAnchors({0, 0}, {1, 1});

    // Scaled by 0.01, the 200 x 40 rectangle measures 2 x 0.4 in the world. Around (0, 3, 10) that
    // puts the left edge at -1 and the top at 3.2.
    const auto corners = RectOf(bar).WorldCorners();
    EXPECT_NEAR(corners[0].x, -1.0f, 1e-4f);
    EXPECT_NEAR(corners[2].y, 3.2f, 1e-4f);
    EXPECT_NEAR(corners[2].z, 10.0f, 1e-4f);
    EXPECT_FALSE(RectOf(bar).ScreenPointToLocal({0, 3}));
    EXPECT_FALSE(events.IsPointerOverInterface(Vec2{0, 3}));
}

}  // namespace
}  // namespace engine::testing
