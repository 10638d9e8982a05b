// The portrait game area on surfaces of every shape, the way pointer positions reach it, and the
// picture copied between the bars.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include "engine/gfx/Framebuffer.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/PortraitViewport.h"
#include "tests/gfx/GfxFixture.h"

namespace engine::gfx {
namespace {

struct FitCase {
    const char* name;
    glm::ivec2 surface;
    glm::ivec2 origin;
    glm::ivec2 size;
    bool fills;
};

TEST(PortraitViewportTest, APhoneShapeFillsTheSurfaceAndAnyOtherShapeGetsCentredBars) {
    const FitCase cases[] = {
        {"the default window", {540, 960}, {0, 0}, {540, 960}, true},
        {"a tall phone", {1080, 2340}, {0, 0}, {1080, 2340}, true},
        {"a landscape window", {960, 540}, {328, 0}, {304, 540}, false},
        {"a landscape full screen", {1920, 1080}, {656, 0}, {608, 1080}, false},
        {"a square", {800, 800}, {175, 0}, {450, 800}, false},
        {"a thin strip", {400, 2000}, {0, 533}, {400, 933}, false},
        {"a window with no size yet", {0, 0}, {0, 0}, {1, 1}, true},
        {"one pixel wide", {1, 1000}, {0, 499}, {1, 2}, false},
    };
    for (const FitCase& fit : cases) {
        SCOPED_TRACE(fit.name);
        const PortraitViewport viewport = PortraitViewport::Fit(fit.surface);
        EXPECT_EQ(viewport.origin, fit.origin);
        EXPECT_EQ(viewport.size, fit.size);
        EXPECT_EQ(viewport.FillsSurface(), fit.fills);
    }
}

TEST(PortraitViewportTest, PointerPositionsAreMeasuredFromTheGameAreaAndTheBarsLieOutsideIt) {
    // 304 x 540 at x 328 of a 960 x 540 window.
    const PortraitViewport wide = PortraitViewport::Fit({960, 540});
    EXPECT_EQ(wide.FromSurfaceTopDown({328.0f, 0.0f}), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(wide.FromSurfaceTopDown({480.0f, 270.0f}), glm::vec2(152.0f, 270.0f));
    EXPECT_TRUE(wide.Contains(wide.FromSurfaceTopDown({631.5f, 539.5f})));
    for (const glm::vec2 bar : {glm::vec2{10.0f, 270.0f}, glm::vec2{327.5f, 270.0f}, glm::vec2{632.0f, 0.0f},
                                glm::vec2{950.0f, 539.0f}}) {
        EXPECT_FALSE(wide.Contains(wide.FromSurfaceTopDown(bar))) << bar.x << ", " << bar.y;
    }
    EXPECT_EQ(wide.FromSurfaceNormalised({0.5f, 0.5f}), glm::vec2(0.5f, 0.5f));
    EXPECT_LT(wide.FromSurfaceNormalised({0.1f, 0.5f}).x, 0.0f);

    // 400 x 933 with 534 rows of bar above it (the odd row goes to the bar below).
    const PortraitViewport tall = PortraitViewport::Fit({400, 2000});
    EXPECT_EQ(tall.FromSurfaceTopDown({200.0f, 534.0f}), glm::vec2(200.0f, 0.0f));
    EXPECT_FALSE(tall.Contains(tall.FromSurfaceTopDown({200.0f, 533.0f})));
    EXPECT_FALSE(tall.Contains(tall.FromSurfaceTopDown({200.0f, 1467.0f})));
    EXPECT_TRUE(tall.Contains(tall.FromSurfaceTopDown({200.0f, 1466.5f})));
}

class PortraitCopyTest : public testing::GfxFixture {};

TEST_F(PortraitCopyTest, TheGamePictureLandsInItsAreaAndTheBarsAreBlackWhateverWasThereBefore) {
    const PortraitViewport viewport = PortraitViewport::Fit({96, 54});
    ASSERT_EQ(viewport.origin, glm::ivec2(33, 0));
    ASSERT_EQ(viewport.size, glm::ivec2(30, 54));
    Framebuffer game(viewport.size.x, viewport.size.y);
    Framebuffer window(96, 54);
    const auto fill = [](const Framebuffer& target, float r, float g, float b) {
        glBindFramebuffer(GL_FRAMEBUFFER, target.Target().framebuffer);
        glClearColor(r, g, b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    };
    fill(game, 1.0f, 0.0f, 0.0f);
    // What a larger game area of the frame before left behind.
    fill(window, 1.0f, 1.0f, 1.0f);

    game.CopyIntoViewport(window.Target(), viewport);

    const Image picture = Image::Read(window.Target());
    for (const glm::ivec2 inGame : {glm::ivec2{33, 0}, glm::ivec2{48, 27}, glm::ivec2{62, 53}}) {
        EXPECT_THAT(picture.ColorAt(inGame.x, inGame.y), testing::NearColor(Color::Red()))
            << inGame.x << ", " << inGame.y;
    }
    for (const glm::ivec2 inBar :
         {glm::ivec2{0, 0}, glm::ivec2{32, 27}, glm::ivec2{63, 27}, glm::ivec2{95, 53}}) {
        EXPECT_THAT(picture.ColorAt(inBar.x, inBar.y), testing::NearColor(Color::Black()))
            << inBar.x << ", " << inBar.y;
    }
}

}  // namespace
}  // namespace engine::gfx
