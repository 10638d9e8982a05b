#include <epoxy/gl.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "engine/core/Log.h"
#include "engine/gfx/CanvasRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/TextLabel.h"
#include "tests/gfx/GfxFixture.h"

namespace engine::gfx::testing {
namespace {

constexpr Color Green{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color Blue{0.0f, 0.0f, 1.0f, 1.0f};

// In an 8-bit channel 0.02 is about 5 steps of 255, so small rounding errors do not count as
// drawn. Alpha is ignored, because the cleared background is opaque too.
bool Lit(const Color& color) {
    return color.r > 0.02f || color.g > 0.02f || color.b > 0.02f;
}

// An overlay canvas on a screen a quarter of the reference size: 4 canvas units to a pixel, with
// the canvas centre at pixel (135, 240) counted from the top-left of the read-back picture.
class CanvasRendererTest : public ::testing::Test {
protected:
    // Both sizes are even, so the canvas centre falls on the border between two pixels.
    static constexpr int Width = 270;
    static constexpr int Height = 480;

    void SetUp() override {
        GlContext& context = GlContext::Shared();
        if (!context.window) {
            // Skipping returns from SetUp and keeps the test body from running; TearDown still
            // runs.
            GTEST_SKIP() << "no GL context could be made: " << context.problem;
        }
        std::string error;
        canvasRenderer = CanvasRenderer::Create(error);
        ASSERT_TRUE(canvasRenderer) << error;
        // Create succeeds even without a usable font and reports that here, so the pointer check
        // above is not enough for the text tests.
        ASSERT_EQ(canvasRenderer->TextProblem(), "");
        Canvas::SetScreenSize({Width, Height});
        target = std::make_unique<Framebuffer>(Width, Height, 0);
        canvasObject.AddComponent<RectTransform>();
        canvasObject.AddComponent<Canvas>();
    }
    void TearDown() override { Canvas::SetScreenSize({1080.0f, 1920.0f}); }

    // Siblings are painted in the order they are created, so the order of these calls in a test
    // decides what covers what.
    static SceneObject& Element(SceneObject& parent, const Vec2& size, const Vec2& position = Vec2{0.0f}) {
        SceneObject& object = parent.CreateChild("Element");
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return object;
    }
    // In this namespace plain Image is the picture read back from a target, so the interface
    // component needs its qualified name.
    static engine::Image& Panel(SceneObject& parent, const Vec2& size, const Color& color,
                                const Vec2& position = Vec2{0.0f}) {
        engine::Image& image = Element(parent, size, position).AddComponent<engine::Image>();
        image.SetColor(color);
        return image;
    }
    static TextLabel& Label(SceneObject& parent, const Vec2& size, std::string text, const Color& color) {
        TextLabel& label = Element(parent, size).AddComponent<TextLabel>();
        label.SetText(std::move(text));
        label.SetColor(color);
        // Large on purpose: one pixel covers 4 canvas units here, and thin letters would have few
        // pixels of their full colour.
        label.SetFontSize(120.0f);
        return label;
    }

    // Null draws into the fixture's own target. The draw list is collected anew on each call, so
    // changes made to the tree since the last draw are seen.
    Image Draw(const RenderTarget* into = nullptr) {
        const RenderTarget& drawn = into ? *into : target->Target();
        // glClear acts on the bound framebuffer, so the target has to be bound first.
        glBindFramebuffer(GL_FRAMEBUFFER, drawn.framebuffer);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        canvasRenderer->Render(CanvasDrawList::Collect(runtime), drawn);
        return Image::Read(drawn);
    }

    // The read-back pixel at a canvas point given from the canvas centre.
    static Color At(const Image& image, const Vec2& canvasPoint) {
        // Picture rows run downwards, so canvas y from 0 up to 4 is row 239, the one just above
        // the centre; hence the - 1. floor keeps negative points on their own side: x = -1 gives
        // -1 and column 134, where a plain cast would give 0 and column 135.
        return image.ColorAt(Width / 2 + static_cast<int>(std::floor(canvasPoint.x / 4.0f)),
                             Height / 2 - 1 - static_cast<int>(std::floor(canvasPoint.y / 4.0f)));
    }

    // Pixels that pass `test`, split into those inside and outside a centred canvas box.
    struct Count {
        int inside = 0;
        int outside = 0;
    };
    // Canvas units are compared at pixel centres, which makes the count exact: a box 200 units
    // wide takes columns 110 to 159, which is 50. A box of size zero puts every pixel outside,
    // which is how a test counts the whole picture.
    static Count CountPixels(const Image& image, const Vec2& box,
                             const std::function<bool(const Color&)>& test) {
        Count count;
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                if (!test(image.ColorAt(x, y))) {
                    continue;
                }
                const bool in = std::abs(x + 0.5f - Width / 2.0f) * 4.0f < box.x / 2.0f &&
                                std::abs(y + 0.5f - Height / 2.0f) * 4.0f < box.y / 2.0f;
                ++(in ? count.inside : count.outside);
            }
        }
        return count;
    }

    // The references below are initialised from this member, so it must stay declared before them.
    Runtime runtime;
    Scene& scene = runtime.Scenes().CreateScene("Interface");
    SceneObject& canvasObject = scene.CreateObject("Canvas");
    // Made in SetUp and not here, because both need the GL context that SetUp checks for first.
    std::unique_ptr<CanvasRenderer> canvasRenderer;
    std::unique_ptr<Framebuffer> target;
};

TEST_F(CanvasRendererTest, TextLabelDrawsInsideItsRectWhereItsAlignmentPutsIt) {
    struct Case {
        Alignment alignment;
        // Where the middle of the lit pixels lies, as a share of the rect from its lower left.
        Vec2 centre;
    };
    const Case cases[] = {
        {Alignment::UpperLeft, {0.25f, 0.75f}},
        {Alignment::MiddleCenter, {0.5f, 0.5f}},
        {Alignment::LowerRight, {0.75f, 0.25f}},
    };
    // 200 x 100 pixels on this screen.
    const Vec2 box{800.0f, 400.0f};
    TextLabel& label = Label(canvasObject, box, "Go", Green);
    for (const Case& c : cases) {
        label.SetAlignment(c.alignment);
        const Image image = Draw();
        const auto green = [](const Color& color) {
            return color.g > 0.5f && color.r < 0.1f && color.b < 0.1f;
        };
        // Two tests with different aims: the strict one proves there are letters, while Lit also
        // catches a faint smoothed edge outside the rect.
        const Count count = CountPixels(image, box, green);
        EXPECT_GT(count.inside, 100) << static_cast<int>(c.alignment);
        EXPECT_EQ(CountPixels(image, box, Lit).outside, 0) << static_cast<int>(c.alignment);

        Vec2 sum{0.0f};
        int lit = 0;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                if (green(image.ColorAt(x, y))) {
                    // Measured in pixels from the rect's lower left corner. box / 8 is half the
                    // rect in pixels, so its left edge is 135 - 100 = 35 and its bottom edge is
                    // 240 + 50 = 290; y is subtracted because rows run downwards.
                    sum += Vec2{x - (Width / 2.0f - box.x / 8.0f), (Height / 2.0f + box.y / 8.0f) - y};
                    ++lit;
                }
            }
        }
        // The mean position divided by the rect's size in pixels, which gives a share from 0 to 1.
        const Vec2 share = sum / static_cast<float>(lit) / (box / 4.0f);
        // The tolerance is wide because the size of the letters shifts the mean; it still keeps a
        // corner alignment in its own half of the rect.
        EXPECT_NEAR(share.x, c.centre.x, 0.25f) << static_cast<int>(c.alignment);
        EXPECT_NEAR(share.y, c.centre.y, 0.25f) << static_cast<int>(c.alignment);
    }
}

TEST_F(CanvasRendererTest, AShrinkingLabelKeepsALongCaptionOnOneLineInsideItsWidth) {
    const Vec2 box{600.0f, 160.0f};
    TextLabel& label = Label(canvasObject, box, "Install the game", Green);
    const auto green = [](const Color& color) { return color.g > 0.5f && color.r < 0.1f && color.b < 0.1f; };

    // Wrapped, the caption's lines stand far above and below its rect.
    EXPECT_GT(CountPixels(Draw(), box, green).outside, 100);

    label.SetShrinksToFit(true);
    const Image image = Draw();
    EXPECT_GT(CountPixels(image, box, green).inside, 100);
    EXPECT_EQ(CountPixels(image, box, Lit).outside, 0);
}

TEST_F(CanvasRendererTest, CanvasGroupAlphaFadesWholeBranchAndZeroDrawsNothing) {
    SceneObject& window = Element(canvasObject, {800.0f, 800.0f});
    CanvasGroup& group = window.AddComponent<CanvasGroup>();
    Panel(window, {800.0f, 800.0f}, Color::White());
    Label(window, {800.0f, 300.0f}, "Fade", Color::White());

    for (const float alpha : {1.0f, 0.5f}) {
        group.SetAlpha(alpha);
        // The label is 300 units high and so ends at y = 150; the point at 350 shows the panel
        // alone. White over black leaves the alpha itself as the red value.
        EXPECT_NEAR(At(Draw(), {350.0f, 350.0f}).r, alpha, 0.02f);
    }
    group.SetAlpha(0.0f);
    const Image image = Draw();
    EXPECT_EQ(CountPixels(image, Vec2{0.0f}, Lit).outside, 0);
    // A branch with zero alpha must be left out altogether, not drawn transparent.
    EXPECT_EQ(canvasRenderer->Stats().drawCalls, 0);
}

// The corner arc has its centre at (100, 100) and a radius of 100. The point (198, 198) is about
// 139 from that centre and so clear, while (160, 160) is about 85 away and so filled.
TEST_F(CanvasRendererTest, RoundedImageLeavesItsCornersClearAndSmoothsItsEdge) {
    Panel(canvasObject, {400.0f, 400.0f}, Color::White()).SetCornerRadius(100.0f);
    const Image image = Draw();
    EXPECT_FALSE(Lit(At(image, {198.0f, 198.0f})));
    EXPECT_FALSE(Lit(At(image, {-198.0f, -198.0f})));
    EXPECT_FALSE(Lit(At(image, {-198.0f, 198.0f})));
    EXPECT_GT(At(image, {0.0f, 198.0f}).r, 0.95f);
    EXPECT_GT(At(image, {198.0f, 0.0f}).r, 0.95f);
    // Just inside the arc, on the diagonal.
    EXPECT_GT(At(image, {160.0f, 160.0f}).r, 0.95f);

    // Along the diagonal the edge passes through grey, not from black straight to white.
    int grey = 0;
    // The arc crosses the diagonal near 100 + 70.7 = 170.7, inside the sampled stretch from 150 to
    // 189. The step of one unit is finer than a pixel, so no pixel on the way is missed and one
    // may be counted several times.
    for (int step = 0; step < 40; ++step) {
        const float r = At(image, Vec2{150.0f + step}).r;
        grey += r > 0.1f && r < 0.9f;
    }
    EXPECT_GE(grey, 1);
}

TEST_F(CanvasRendererTest, FillAmountShowsItsShareOfTheImage) {
    struct Case {
        FillMethod method;
        float amount;
        std::vector<Vec2> lit;
        std::vector<Vec2> clear;
    };
    // Sample points in canvas units from the centre of a 400 x 400 image.
    const Case cases[] = {
        {FillMethod::Horizontal, 0.5f, {{-150, 0}, {-10, 150}}, {{10, 0}, {150, -150}}},
        {FillMethod::Vertical, 0.5f, {{0, -150}, {150, -10}}, {{0, 10}, {-150, 150}}},
        {FillMethod::Radial360,
         0.5f,
         {{150, 150}, {150, -150}, {10, 0}},
         {{-150, 150}, {-150, -150}, {-10, 0}}},
        {FillMethod::Radial360, 0.25f, {{150, 150}}, {{150, -150}, {-150, -150}, {-150, 150}}},
        {FillMethod::Radial360, 0.75f, {{150, 150}, {150, -150}, {-150, -150}}, {{-150, 150}}},
        {FillMethod::Horizontal, 0.0f, {}, {{-190, 0}, {0, 0}}},
        {FillMethod::None, 0.0f, {{-190, 0}, {190, 0}}, {}},
    };
    engine::Image& image = Panel(canvasObject, {400.0f, 400.0f}, Color::White());
    for (const Case& c : cases) {
        // One image serves all cases, so each has to replace the method and amount left by the one
        // before.
        image.SetFillMethod(c.method);
        image.SetFillAmount(c.amount);
        const gfx::Image picture = Draw();
        for (const Vec2& point : c.lit) {
            EXPECT_GT(At(picture, point).r, 0.95f)
                << static_cast<int>(c.method) << " " << c.amount << " at " << point.x << ", " << point.y;
        }
        for (const Vec2& point : c.clear) {
            EXPECT_FALSE(Lit(At(picture, point)))
                << static_cast<int>(c.method) << " " << c.amount << " at " << point.x << ", " << point.y;
        }
    }
}

TEST_F(CanvasRendererTest, RichTextColourTagColoursOnlyItsSpan) {
    TextLabel& label =
        Label(canvasObject, {1000.0f, 300.0f}, "HHH<color=#FF0000>HHH</color>", Color::White());
    const auto columns = [](const gfx::Image& image, const std::function<bool(const Color&)>& test) {
        // Starts as an inverted range. If no pixel matches, the second value stays -1, which the
        // checks below read as "none".
        std::pair<int, int> range{Width, -1};
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                if (test(image.ColorAt(x, y))) {
                    range = {std::min(range.first, x), std::max(range.second, x)};
                }
            }
        }
        return range;
    };
    const auto white = [](const Color& c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; };
    const auto red = [](const Color& c) { return c.r > 0.9f && c.g < 0.1f && c.b < 0.1f; };

    gfx::Image image = Draw();
    const auto whiteColumns = columns(image, white);
    const auto redColumns = columns(image, red);
    ASSERT_GE(whiteColumns.second, 0);
    ASSERT_GE(redColumns.second, 0);
    // The last white column lies left of the first red one, so the colour neither starts early nor
    // leaks back.
    EXPECT_LT(whiteColumns.second, redColumns.first);
    EXPECT_GT(redColumns.second - redColumns.first, 20);

    // Shown as it stands, the tag is plain white text.
    label.SetRichText(false);
    image = Draw();
    // Text and size are unchanged; the switch alone must make the label be drawn afresh.
    EXPECT_EQ(columns(image, red).second, -1);
}

// The letter is a single upright stroke, so a row through the middle crosses it once.
TEST_F(CanvasRendererTest, OutlineSurroundsTheLetters) {
    TextLabel& label = Label(canvasObject, {800.0f, 300.0f}, "I", Color::White());
    label.SetOutlineColor(Blue);
    label.SetOutlineWidth(16.0f);
    const gfx::Image image = Draw();
    // Across the middle row: blue, then white, then blue again.
    std::string seen;
    for (int x = 0; x < Width; ++x) {
        const Color c = image.ColorAt(x, Height / 2);
        // Blended pixels between the bands match neither colour and become '.', which is passed
        // over.
        const char kind = c.b > 0.9f && c.r < 0.1f ? 'b' : c.r > 0.9f && c.b > 0.9f ? 'w' : '.';
        // A run of one kind adds a single letter, so the result gives the order of the bands
        // whatever their widths.
        if (kind != '.' && (seen.empty() || seen.back() != kind)) {
            seen += kind;
        }
    }
    EXPECT_EQ(seen, "bwb");
}

// Both children are far larger than the mask. The inside count matters as well: 200 units are 50
// pixels, and the mask must not shave a row or column off that square.
TEST_F(CanvasRendererTest, MaskClipsWhatIsBelowIt) {
    SceneObject& viewport = Element(canvasObject, {200.0f, 200.0f});
    viewport.AddComponent<RectMask>();
    Panel(viewport, {800.0f, 800.0f}, Color::White());
    Label(viewport, {800.0f, 800.0f}, "WWWWWW", Color::White());
    const gfx::Image image = Draw();
    EXPECT_EQ(CountPixels(image, {200.0f, 200.0f}, Lit).outside, 0);
    EXPECT_EQ(CountPixels(image, {200.0f, 200.0f}, Lit).inside, 50 * 50);
}

TEST_F(CanvasRendererTest, LaterGraphicsDrawOverEarlierOnesInFewDraws) {
    engine::Image& red = Panel(canvasObject, {400.0f, 400.0f}, Color::Red());
    Panel(canvasObject, {200.0f, 200.0f}, Blue);
    EXPECT_THAT(At(Draw(), Vec2{0.0f}), NearColor(Blue));
    // Moves red from index 0 to behind its sibling in the list, so it is now painted last.
    red.GetTransform().SetSiblingIndex(1);
    EXPECT_THAT(At(Draw(), Vec2{0.0f}), NearColor(Color::Red()));

    // Panels join whatever draw is open and labels share their atlas page, so only another
    // texture starts a new draw.
    for (int i = 0; i < 20; ++i) {
        Panel(canvasObject, {10.0f, 10.0f}, Green, {-500.0f + i * 20.0f, 800.0f});
    }
    Label(canvasObject, {300.0f, 200.0f}, "1", Green);
    Panel(canvasObject, {10.0f, 10.0f}, Green, {500.0f, -800.0f});
    Label(canvasObject, {300.0f, 200.0f}, "2", Green);
    Draw();
    // Two large panels, twenty small ones, one more panel and two labels: a label counts as one
    // quad, however many letters it has.
    EXPECT_EQ(canvasRenderer->Stats().quads, 25);
    EXPECT_EQ(canvasRenderer->Stats().drawCalls, 1);

    // The texture gets no pixels, since the draw counts alone are checked from here on.
    GLuint texture = 0;
    glGenTextures(1, &texture);
    canvasRenderer->SetTextureLookup([texture](uint32_t) { return texture; });
    Element(canvasObject, {10.0f, 10.0f}).AddComponent<RawImage>().SetTextureId(1);
    Label(canvasObject, {300.0f, 200.0f}, "3", Green);
    Draw();
    // The raw image ends the open draw with its own texture, and the label after it goes back to
    // the shared atlas: before, raw image, after.
    EXPECT_EQ(canvasRenderer->Stats().drawCalls, 3);
    // Deleted after the last draw, as the lookup keeps handing out this name.
    glDeleteTextures(1, &texture);
}

TEST_F(CanvasRendererTest, UnchangedLabelsAreNotRasterisedAgain) {
    SceneObject& window = Element(canvasObject, {800.0f, 800.0f});
    CanvasGroup& group = window.AddComponent<CanvasGroup>();
    TextLabel& score = Label(window, {800.0f, 200.0f}, "12", Color::White());
    Label(window, {800.0f, 200.0f}, "Title", Color::White());
    Draw();
    EXPECT_EQ(canvasRenderer->Stats().labelsRasterised, 2);
    Draw();
    // The counter covers a single draw and does not add up over draws.
    EXPECT_EQ(canvasRenderer->Stats().labelsRasterised, 0);

    // A fade changes nothing in the texture; new text or a new colour does.
    group.SetAlpha(0.4f);
    Draw();
    EXPECT_EQ(canvasRenderer->Stats().labelsRasterised, 0);
    score.SetText("13");
    Draw();
    // One and not two: a change to one label leaves its neighbour's texture alone.
    EXPECT_EQ(canvasRenderer->Stats().labelsRasterised, 1);
    score.SetColor(Green);
    Draw();
    // The colour is part of the rasterised texture, unlike the group's alpha.
    EXPECT_EQ(canvasRenderer->Stats().labelsRasterised, 1);
}

TEST_F(CanvasRendererTest, ALabelWhoseScaleAnimatesIsRasterisedPerSizeStepAndExactAtRest) {
    TextLabel& label = Label(canvasObject, {800.0f, 200.0f}, "Combo", Color::White());
    const auto litWidth = [](const Image& image) {
        int left = image.Width();
        int right = -1;
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                if (Lit(image.ColorAt(x, y))) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        return right - left + 1;
    };
    const Image atRest = Draw();
    ASSERT_EQ(canvasRenderer->Stats().labelsRasterised, 1);

    // A punch up to one and a half times its size and back, a frame at a time.
    int rasterised = 0;
    int widest = 0;
    const auto animate = [&](float from, float to, int frames) {
        for (int frame = 1; frame <= frames; ++frame) {
            const float scale = from + (to - from) * static_cast<float>(frame) / static_cast<float>(frames);
            label.GetTransform().SetLocalScale(Vec3{scale, scale, 1.0f});
            widest = std::max(widest, litWidth(Draw()));
            rasterised += canvasRenderer->Stats().labelsRasterised;
        }
    };
    animate(1.0f, 1.5f, 20);
    animate(1.5f, 1.0f, 20);
    EXPECT_LE(rasterised, 2);
    // The quad is scaled to the size shown, whatever size its picture was made at.
    EXPECT_NEAR(static_cast<float>(widest), 1.5f * static_cast<float>(litWidth(atRest)), 3.0f);

    // Come to rest, it is drawn at its exact size once more, and then left alone.
    rasterised = 0;
    Image settled;
    for (int frame = 0; frame < 30; ++frame) {
        settled = Draw();
        rasterised += canvasRenderer->Stats().labelsRasterised;
    }
    EXPECT_EQ(rasterised, 1);
    EXPECT_EQ(settled.Bytes(), atRest.Bytes());
}

TEST_F(CanvasRendererTest, TextPagesGoOnceTheLabelsOnThemAreGone) {
    TextLabel& kept = Label(canvasObject, {800.0f, 200.0f}, "Kept", Color::White());
    TextLabel& left = Label(canvasObject, {800.0f, 200.0f}, "Left", Color::White());
    Draw();
    EXPECT_EQ(canvasRenderer->Stats().textPages, 1);
    left.GetSceneObject().SetActive(false);
    const auto drawMany = [&] {
        for (int pass = 0; pass < 200; ++pass) {
            canvasRenderer->Render(CanvasDrawList::Collect(runtime), target->Target());
        }
    };
    drawMany();
    EXPECT_EQ(canvasRenderer->Stats().textPages, 1) << "the page still holds a label in use";
    kept.GetSceneObject().SetActive(false);
    drawMany();
    EXPECT_EQ(canvasRenderer->Stats().textPages, 0);
}

TEST_F(CanvasRendererTest, ScreenLayoutFillsATargetOfAnotherSize) {
    // A high-DPI window: the layout is made in screen points, the target has twice the pixels.
    SceneObject& corner = Element(canvasObject, {200.0f, 200.0f});
    // Anchor and pivot both at (1, 1) pin the element's upper right corner to that of the canvas,
    // so it should cover the last 100 columns and first 100 rows of the target.
    corner.GetComponent<RectTransform>()->SetAnchors(Vec2{1.0f}, Vec2{1.0f});
    corner.GetComponent<RectTransform>()->SetPivot(Vec2{1.0f});
    corner.AddComponent<engine::Image>().SetColor(Green);
    const Framebuffer large(Width * 2, Height * 2, 0);
    const RenderTarget largeTarget = large.Target();
    const gfx::Image image = Draw(&largeTarget);
    // 200 canvas units are 50 screen points, which are 100 target pixels.
    EXPECT_THAT(image.ColorAt(Width * 2 - 1, 0), NearColor(Green));
    // Samples are taken a pixel or two to either side of the expected edge: columns start at 440,
    // so 441 is inside and 438 outside.
    EXPECT_THAT(image.ColorAt(Width * 2 - 99, 98), NearColor(Green));
    EXPECT_FALSE(Lit(image.ColorAt(Width * 2 - 102, 50)));
    EXPECT_FALSE(Lit(image.ColorAt(Width * 2 - 50, 102)));
}

TEST_F(CanvasRendererTest, RawImageShowsItsTextureTheRightWayUp) {
    // Texture rows go from the bottom up: red and green below, blue and white above.
    const uint8_t texels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // With width and height of 2, the first four bytes are the lower left texel and the last four
    // the upper right.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    // Nearest filtering keeps the four colours unmixed. It is also needed to sample the texture at
    // all: the default minifying filter expects mipmaps, and only level 0 exists.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);

    RawImage& raw = Element(canvasObject, {400.0f, 400.0f}).AddComponent<RawImage>();
    raw.SetTextureId(7);
    raw.SetColor(Color::FromBytes(255, 255, 255));
    EXPECT_THAT(At(Draw(), {-100.0f, -100.0f}), NearColor(Color::White()));  // no lookup: the colour alone

    // The component's id is the caller's own number, not a GL name; the lookup translates 7 and
    // answers 0 for others.
    canvasRenderer->SetTextureLookup([texture](uint32_t id) { return id == 7 ? texture : 0u; });
    gfx::Image image = Draw();
    // Each sample is the middle of one quarter of the image, well away from the borders between
    // texels.
    EXPECT_THAT(At(image, {-100.0f, -100.0f}), NearColor(Color::Red()));
    EXPECT_THAT(At(image, {100.0f, -100.0f}), NearColor(Green));
    EXPECT_THAT(At(image, {-100.0f, 100.0f}), NearColor(Blue));

    // The uv rect picks the upper-right texel alone; the colour tints it.
    raw.SetUvRect({{0.5f, 0.5f}, {0.5f, 0.5f}});
    raw.SetColor(Color{1.0f, 1.0f, 0.0f, 1.0f});
    image = Draw();
    // Sampled where red was before. White times yellow is yellow, whereas a uv rect that had no
    // effect would leave red.
    EXPECT_THAT(At(image, {-100.0f, -100.0f}), NearColor(Color(1.0f, 1.0f, 0.0f, 1.0f)));
    glDeleteTextures(1, &texture);
}

TEST_F(CanvasRendererTest, WorldSpaceCanvasDrawsInTheCameraViewBehindNearerObjects) {
    GlContext& context = GlContext::Shared();
    // This test needs the scene renderer as well as the canvas one that SetUp made.
    ASSERT_TRUE(context.renderer) << context.problem;
    SceneObject& gauge = scene.CreateObject("Gauge");
    gauge.AddComponent<RectTransform>().SetSizeDelta({2.0f, 2.0f});
    gauge.AddComponent<Canvas>().SetRenderMode(CanvasRenderMode::WorldSpace);
    // Centred at x = 0.6 and 0.8 wide, the panel covers 0.2 to 1.0 and leaves the left half of the
    // gauge to the blocker.
    Panel(gauge, {2.0f, 2.0f}, Green, {0.6f, 0.0f}).GetComponent<RectTransform>()->SetSizeDelta({0.8f, 2.0f});

    SceneObject& cameraObject = scene.CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -5.0f});
    Camera& camera = cameraObject.AddComponent<Camera>();
    cameraObject.AddComponent<Light>().SetColor(Color::White());
    SceneObject& blocker = scene.CreateObject("Blocker");
    // The camera stands at z = -5 and the gauge at z = 0, so z = -1 puts the box between them.
    blocker.GetTransform().SetPosition({-0.6f, 0.0f, -1.0f});
    blocker.AddComponent<MeshRenderer>(primitives::Box({0.8f, 2.0f, 0.2f}),
                                       Renderer::MaterialList{Colored(Blue)});

    RenderSettings settings;
    const Framebuffer withDepth(Width, Height);
    const auto drawAt = [&](const Vec3& world) {
        // The camera pass comes first: RenderWorld draws with the view it returns, and the box it
        // has drawn is what must hide the canvas.
        const CameraView view = context.renderer->RenderCamera(runtime, settings, camera, withDepth.Target());
        canvasRenderer->RenderWorld(CanvasDrawList::Collect(runtime), view);
        // Viewport points run from 0 to 1 with y upwards, hence the flip when the pixel row is
        // taken.
        const Vec3 viewport = camera.WorldToViewportPoint(world, withDepth.Target().Aspect());
        return Image::Read(withDepth.Target())
            .ColorAt(static_cast<int>(viewport.x * Width), static_cast<int>((1.0f - viewport.y) * Height));
    };
    EXPECT_THAT(drawAt({0.6f, 0.0f, 0.0f}), NearColor(Green));
    // Behind the box the gauge's other half would be the same green; the box hides it.
    EXPECT_LT(drawAt({-0.6f, 0.0f, 0.0f}).g, 0.5f);
    // A canvas inside it that sorts itself is still drawn in the world, whatever its own mode.
    engine::Image& hidden = Panel(gauge, {0.8f, 2.0f}, Green, {-0.6f, 0.0f});
    hidden.GetSceneObject().AddComponent<Canvas>().SetOverrideSorting(true);
    EXPECT_LT(drawAt({-0.6f, 0.0f, 0.0f}).g, 0.5f);
    // The hidden panel still counts as a quad; the box hides its pixels, not the submission.
    EXPECT_EQ(canvasRenderer->Stats().quads, 2);
    // The overlay pass leaves world-space canvases alone.
    canvasRenderer->Render(CanvasDrawList::Collect(runtime), target->Target());
    EXPECT_EQ(canvasRenderer->Stats().quads, 0);
}

// A results screen at the default window size: a dimmed backdrop, a rounded panel with a ribbon
// and a bold outlined title, a progress ring, a bar and a button. Set IRONSTACK_CANVAS_SAMPLE to a
// path to keep the picture and look at it.
TEST_F(CanvasRendererTest, SampleResultsScreen) {
    // Half the reference size, so a pixel is 2 canvas units here. At assumes 4, which is why the
    // checks at the end index the picture directly.
    Canvas::SetScreenSize({540.0f, 960.0f});
    // Anchors in opposite corners with no size of its own make an element fill its parent.
    const auto stretch = [](SceneObject& object) {
        object.GetComponent<RectTransform>()->SetAnchors(Vec2{0.0f}, Vec2{1.0f});
        object.GetComponent<RectTransform>()->SetSizeDelta(Vec2{0.0f});
    };
    // Returns the image so that calls can be nested. A radius of half the side turns a square into
    // a disc, as with 76 and 38.
    const auto round = [](engine::Image& image, float radius) -> engine::Image& {
        image.SetCornerRadius(radius);
        return image;
    };
    const auto text = [](SceneObject& parent, const Vec2& size, const Vec2& position, std::string words,
                         float fontSize, const Color& color) -> TextLabel& {
        TextLabel& label = Element(parent, size, position).AddComponent<TextLabel>();
        label.SetText(std::move(words));
        label.SetFontSize(fontSize);
        label.SetColor(color);
        return label;
    };
    const Color ink = Color::FromBytes(68, 80, 92);
    const Color orange = Color::FromBytes(255, 138, 0);
    const Color green = Color::FromBytes(52, 199, 89);

    stretch(Panel(canvasObject, Vec2{0.0f}, Color::FromBytes(64, 148, 222)).GetSceneObject());
    stretch(Panel(canvasObject, Vec2{0.0f}, Color{0.0f, 0.0f, 0.0f, 0.45f}).GetSceneObject());

    TextLabel& level = text(canvasObject, {500, 110}, {-250, 860}, "LEVEL 12", 64, Color::White());
    level.SetOutlineWidth(6.0f);
    level.SetOutlineColor(Color{0.0f, 0.0f, 0.0f, 0.6f});
    SceneObject& coins =
        round(Panel(canvasObject, {330, 100}, Color{0.0f, 0.0f, 0.0f, 0.35f}, {330, 860}), 50)
            .GetSceneObject();
    round(Panel(coins, {76, 76}, Color::FromBytes(255, 200, 0), {-115, 0}), 38);
    text(coins, {220, 100}, {40, 0}, "1,250", 56, Color::White()).SetAlignment(Alignment::MiddleLeft);

    SceneObject& panel = round(Panel(canvasObject, {880, 900}, Color::White(), {0, 90}), 64).GetSceneObject();
    // The darker band lies under the orange one. It reaches down to 532 - 95 = 437 and the orange
    // one to 450, so 13 units show as a lower edge, while its top at 627 stays hidden below 630.
    round(Panel(canvasObject, {960, 190}, Color::FromBytes(214, 102, 0), {0, 532}), 44);
    round(Panel(canvasObject, {960, 180}, orange, {0, 540}), 44);
    TextLabel& title = text(canvasObject, {940, 180}, {0, 540}, "LEVEL COMPLETE!", 84, Color::White());
    title.SetBold(true);
    title.SetOutlineColor(Color::FromBytes(170, 70, 0));
    title.SetOutlineWidth(8.0f);

    // Three discs make the ring: a grey track, a green one filled to three quarters, and a white
    // one on top whose radius of 150 leaves a band 40 units wide.
    round(Panel(panel, {380, 380}, Color::FromBytes(227, 232, 238), {0, 100}), 190);
    engine::Image& ring = round(Panel(panel, {380, 380}, green, {0, 100}), 190);
    ring.SetFillMethod(FillMethod::Radial360);
    ring.SetFillAmount(0.75f);
    round(Panel(panel, {300, 300}, Color::White(), {0, 100}), 150);
    text(panel, {300, 140}, {0, 100}, "75%", 92, ink).SetBold(true);

    text(panel, {800, 100}, {0, -160}, "You lifted <color=#FF8A00>48</color> plates!", 56, ink);
    round(Panel(panel, {700, 56}, Color::FromBytes(227, 232, 238), {0, -270}), 28);
    engine::Image& bar = round(Panel(panel, {700, 56}, Color::FromBytes(255, 196, 0), {0, -270}), 28);
    bar.SetFillMethod(FillMethod::Horizontal);
    bar.SetFillAmount(0.6f);

    // The same trick as the ribbon: 16 units lower than the face, so its bottom edge shows as a
    // lip.
    round(Panel(canvasObject, {620, 170}, Color::FromBytes(30, 150, 66), {0, -596}), 85);
    round(Panel(canvasObject, {620, 170}, green, {0, -580}), 85);
    TextLabel& next = text(canvasObject, {620, 170}, {0, -580}, "NEXT", 80, Color::White());
    next.SetBold(true);
    next.SetOutlineColor(Color::FromBytes(24, 110, 50));
    next.SetOutlineWidth(6.0f);
    text(canvasObject, {900, 80}, {0, -780}, "Tap to continue", 44, Color::White().WithAlpha(0.8f));

    const Framebuffer window(540, 960, 0);
    const RenderTarget windowTarget = window.Target();
    const gfx::Image image = Draw(&windowTarget);
    if (const char* path = std::getenv("IRONSTACK_CANVAS_SAMPLE")) {
        std::string error;
        EXPECT_TRUE(image.SavePng(path, error)) << error;
    }
    // The button's face between its letters, the ring's filled and empty quarters, the panel.
    EXPECT_THAT(image.ColorAt(270 - 120, 480 + 290), NearColor(green));
    // In canvas units this is (160, 270), and the ring's centre is at (0, 190). The offset (160,
    // 80) is about 179 long, between the radii 150 and 190, and lies in the filled upper right
    // quarter.
    EXPECT_THAT(image.ColorAt(270 + 80, 480 - 135), NearColor(green));
    // The offset here is (-120, 120), about 170 long, in the upper left quarter that the fill of
    // 0.75 leaves grey.
    EXPECT_THAT(image.ColorAt(270 - 60, 480 - 155), NearColor(Color::FromBytes(227, 232, 238)));
    // Canvas point (-400, -200), left of the bar, which ends at -350, and still on the panel,
    // which reaches to -440.
    EXPECT_THAT(image.ColorAt(270 - 200, 480 + 100), NearColor(Color::White()));
    // One for each label; the coloured span does not make a second one.
    EXPECT_EQ(canvasRenderer->Stats().labelsRasterised, 7);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(CanvasRendererTest, WithoutItsFontTheInterfaceDrawsAllButText) {
    // Must exist before Create is called, or the logged error would be missed.
    const LogCapture log;
    std::string error;
    // Replaces the renderer from SetUp. A missing font is no reason to fail: Create returns a
    // renderer and names the path in TextProblem and in the log.
    canvasRenderer = CanvasRenderer::Create(error, "/no/such/font.ttf");
    ASSERT_TRUE(canvasRenderer) << error;
    EXPECT_THAT(canvasRenderer->TextProblem(), ::testing::HasSubstr("/no/such/font.ttf"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/no/such/font.ttf"));

    Panel(canvasObject, {400.0f, 400.0f}, Green);
    Label(canvasObject, {400.0f, 400.0f}, "HHHH", Color::Red());
    const gfx::Image image = Draw();
    // The label lies over the panel, so a single drawn letter would show as red.
    EXPECT_EQ(CountPixels(image, {400.0f, 400.0f}, [](const Color& c) { return c.r > 0.1f; }).inside, 0);
    // 400 units are 100 pixels, so the panel is complete in spite of the label that could not be
    // drawn.
    EXPECT_EQ(CountPixels(image, {400.0f, 400.0f}, Lit).inside, 100 * 100);
}

// A 64 x 64 picture in four flat quarters: red and green on top, blue and white below.
SpritePixels Quarters() {
    SpritePixels pixels{64, 64, std::vector<uint8_t>(64 * 64 * 4)};
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const Color color = y < 32 ? (x < 32 ? Color::Red() : Green) : (x < 32 ? Blue : Color::White());
            uint8_t* pixel = &pixels.rgba[static_cast<size_t>((y * 64 + x) * 4)];
            pixel[0] = static_cast<uint8_t>(color.r * 255.0f);
            pixel[1] = static_cast<uint8_t>(color.g * 255.0f);
            pixel[2] = static_cast<uint8_t>(color.b * 255.0f);
            pixel[3] = 255;
        }
    }
    return pixels;
}

TEST_F(CanvasRendererTest, ImageShowsItsSpriteTheRightWayUpTintedFilledAndFaded) {
    engine::Image& image = Panel(canvasObject, {400.0f, 400.0f}, Color::White());
    image.SetSprite("Quarters");
    // No picture of that name yet: the plain panel.
    EXPECT_THAT(At(Draw(), {-100.0f, 100.0f}), NearColor(Color::White()));

    ASSERT_TRUE(runtime.Sprites().Add("Quarters", Quarters()));
    gfx::Image picture = Draw();
    EXPECT_THAT(At(picture, {-100.0f, 100.0f}), NearColor(Color::Red()));
    EXPECT_THAT(At(picture, {100.0f, 100.0f}), NearColor(Green));
    EXPECT_THAT(At(picture, {-100.0f, -100.0f}), NearColor(Blue));
    EXPECT_THAT(At(picture, {100.0f, -100.0f}), NearColor(Color::White()));
    EXPECT_FALSE(Lit(At(picture, {210.0f, 0.0f})));

    // The colour tints the picture: yellow keeps red and green, takes blue away.
    image.SetColor(Color{1.0f, 1.0f, 0.0f, 1.0f});
    picture = Draw();
    EXPECT_THAT(At(picture, {100.0f, -100.0f}), NearColor(Color(1.0f, 1.0f, 0.0f, 1.0f)));
    EXPECT_THAT(At(picture, {-100.0f, -100.0f}), NearColor(Color::Black()));

    // A half fill shows the left half of the picture where it stood, not the whole picture squeezed.
    image.SetColor(Color::White());
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillAmount(0.5f);
    picture = Draw();
    EXPECT_THAT(At(picture, {-100.0f, 100.0f}), NearColor(Color::Red()));
    EXPECT_THAT(At(picture, {-100.0f, -100.0f}), NearColor(Blue));
    EXPECT_FALSE(Lit(At(picture, {100.0f, 100.0f})));

    image.SetFillMethod(FillMethod::None);
    image.SetColor(Color::White().WithAlpha(0.5f));
    EXPECT_THAT(At(Draw(), {100.0f, -100.0f}), NearColor(Color(0.5f, 0.5f, 0.5f, 1.0f)));
}

TEST_F(CanvasRendererTest, ASpriteReplacedOrRemovedShowsWhatItsNameHoldsNow) {
    engine::Image& image = Panel(canvasObject, {400.0f, 400.0f}, Color::White());
    image.SetSprite("Picture");
    ASSERT_TRUE(runtime.Sprites().Add("Picture", Quarters()));
    EXPECT_THAT(At(Draw(), {-100.0f, 100.0f}), NearColor(Color::Red()));

    SpritePixels blue = Quarters();
    for (size_t i = 0; i < blue.rgba.size(); i += 4) {
        blue.rgba[i] = 0;
        blue.rgba[i + 1] = 0;
        blue.rgba[i + 2] = 255;
    }
    ASSERT_TRUE(runtime.Sprites().Add("Picture", std::move(blue)));
    EXPECT_THAT(At(Draw(), {-100.0f, 100.0f}), NearColor(Blue));
    // The picture it replaced has given its texture back.
    EXPECT_EQ(canvasRenderer->Stats().spriteTextures, 1);

    runtime.Sprites().Remove("Picture");
    EXPECT_THAT(At(Draw(), {-100.0f, 100.0f}), NearColor(Color::White()));
    EXPECT_EQ(canvasRenderer->Stats().spriteTextures, 0);
    EXPECT_EQ(runtime.Sprites().Count(), 0u);
    // Pixels that do not fill their size are no picture.
    EXPECT_FALSE(runtime.Sprites().Add("Picture", SpritePixels{4, 4, std::vector<uint8_t>(15)}));
    EXPECT_EQ(runtime.Sprites().Find("Picture"), nullptr);
}

TEST_F(CanvasRendererTest, ARenderTextureSpriteShowsWhatItsCameraDrewTheRightWayUp) {
    GlContext& context = GlContext::Shared();
    ASSERT_TRUE(context.renderer) << context.problem;
    // A camera looking at a red box above a blue one, on a clear background.
    const std::shared_ptr<RenderTexture> texture = RenderTexture::Create(64, 64);
    SceneObject& cameraObject = scene.CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -5.0f});
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetClearFlags(CameraClear::SolidColor);
    camera.SetBackgroundColor(Color::Black().WithAlpha(0.0f));
    camera.SetTargetTexture(texture);
    SceneObject& top = scene.CreateObject("Top");
    top.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    top.AddComponent<MeshRenderer>(primitives::Box({4.0f, 2.0f, 0.2f}),
                                   Renderer::MaterialList{Colored(Color::Red(), 0.0f)});
    SceneObject& bottom = scene.CreateObject("Bottom");
    bottom.GetTransform().SetPosition({0.0f, -1.0f, 0.0f});
    bottom.AddComponent<MeshRenderer>(primitives::Box({4.0f, 2.0f, 0.2f}),
                                      Renderer::MaterialList{Colored(Blue, 0.0f)});
    RenderSettings settings;
    settings.SetAmbientLight(Color::White());

    Panel(canvasObject, {400.0f, 400.0f}, Color::White()).SetSprite("Stage");
    ASSERT_TRUE(runtime.Sprites().Add("Stage", texture));
    canvasRenderer->SetTextureLookup([&context](uint32_t id) { return context.renderer->TextureOf(id); });
    // Before its camera has drawn, the render texture has no picture: the plain panel stands in.
    EXPECT_THAT(At(Draw(), {0.0f, 195.0f}), NearColor(Color::White()));
    EXPECT_EQ(texture->TimesDrawn(), 0u);

    const Framebuffer screen(Width, Height);
    context.renderer->Render(runtime, settings, screen.Target());
    EXPECT_EQ(texture->TimesDrawn(), 1u);
    const gfx::Image picture = Draw();
    EXPECT_GT(At(picture, {0.0f, 50.0f}).r, 0.5f);
    EXPECT_GT(At(picture, {0.0f, -50.0f}).b, 0.5f);
    // The stage's clear background lets the black target show through.
    EXPECT_FALSE(Lit(At(picture, {0.0f, 195.0f})));
}

}  // namespace
}  // namespace engine::gfx::testing
