/*
 * Checks the components that fit objects to the device's screen: a panel anchored to the safe
 * area, a picture sized to the canvas, and an object that keeps its world size under a changing
 * parent. The tests set the screen first, then step the runtime so the components update, and then
 * read the resulting anchors, sizes or scales. Screen size, safe area, notch and orientation are
 * static state, so the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/device/DeviceScreen.h"
#include "game/device/FitForScreen.h"
#include "game/device/FixedScale.h"
#include "game/device/SafeAreaPadding.h"

namespace game {
namespace {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

void ExpectNear(const Vec2& actual, const Vec2& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// A runtime with an overlay canvas designed for 1080 x 1920, scaled by the screen's width; the
// device screen and the canvas screen go back to a plain 1080 x 1920 afterwards.
class ScreenFittingTest : public ::testing::Test {
protected:
    ~ScreenFittingTest() override {
        UseScreen({1080.0f, 1920.0f});
        DeviceScreen::SetSimulatedNotch(NotchSimulation::None());
        DeviceScreen::SetOrientation(DeviceOrientation::Unknown);
    }

    // The canvas and DeviceScreen each keep their own screen size. Setting just one would leave
    // the canvas scale and the device's figures describing different screens.
    static void UseScreen(const Vec2& pixels) {
        engine::Canvas::SetScreenSize(pixels);
        DeviceScreen::SetScreen(pixels);
    }
    static void UseScreen(const Vec2& pixels, const Rect& safeArea) {
        engine::Canvas::SetScreenSize(pixels);
        DeviceScreen::SetScreen(pixels, safeArea);
    }

    engine::SceneObject& Element(engine::SceneObject& parent, std::string name) {
        engine::SceneObject& object = parent.CreateChild(std::move(name));
        object.AddComponent<engine::RectTransform>();
        return object;
    }
    // Dereferences the lookup unchecked, so the object must already have a RectTransform, as those
    // made by Element do.
    static engine::RectTransform& RectOf(engine::SceneObject& object) {
        return *object.GetComponent<engine::RectTransform>();
    }

    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Interface");
    // The initialiser uses scene, which in turn uses runtime, so these three members must stay
    // declared in this order.
    engine::SceneObject& canvasObject = [this]() -> engine::SceneObject& {
        engine::SceneObject& object = scene.CreateObject("Canvas");
        object.AddComponent<engine::RectTransform>();
        object.AddComponent<engine::Canvas>();
        return object;
    }();
};

TEST_F(ScreenFittingTest, SafeAreaPaddingAnchorsThePanelToTheSafeArea) {
    struct Case {
        const char* screen;
        Vec2 resolution;
        Rect safeArea;
        NotchSimulation notch;
        Vec2 anchorMin;
        Vec2 anchorMax;
    };
    // A safe area is given as position and size: for the first phone the top edge is 100 + 2140 =
    // 2240, giving the anchor 2240 / 2340. In the last row the edges at -40, 1160 and 1960 lie off
    // the screen, so their anchors are held to 0 and 1.
    const Case cases[] = {
        {"portrait phone",
         {1080.0f, 2340.0f},
         {{0.0f, 100.0f}, {1080.0f, 2140.0f}},
         NotchSimulation::None(),
         {0.0f, 100.0f / 2340.0f},
         {1.0f, 2240.0f / 2340.0f}},
        {"tall phone, simulated notch",
         {1125.0f, 2436.0f},
         {{0.0f, 0.0f}, {1125.0f, 2436.0f}},
         NotchSimulation::TallPhone(),
         {0.0f, 102.0f / 2436.0f},
         {1.0f, 2304.0f / 2436.0f}},
        {"tablet",
         {1536.0f, 2048.0f},
         {{0.0f, 0.0f}, {1536.0f, 2048.0f}},
         NotchSimulation::None(),
         {0.0f, 0.0f},
         {1.0f, 1.0f}},
        {"safe area reaching past the screen",
         {1080.0f, 1920.0f},
         {{-40.0f, 60.0f}, {1200.0f, 1900.0f}},
         NotchSimulation::None(),
         {0.0f, 60.0f / 1920.0f},
         {1.0f, 1.0f}},
    };
    engine::SceneObject& panel = Element(canvasObject, "Panel");
    // A size other than zero to begin with, so that the check for a zero size delta proves the
    // component cleared it. With any size left over, the panel would not end exactly at its
    // anchors.
    RectOf(panel).SetSizeDelta({300.0f, 200.0f});
    panel.AddComponent<SafeAreaPadding>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        UseScreen(c.resolution, c.safeArea);
        DeviceScreen::SetSimulatedNotch(c.notch);
        // No case changes the orientation, so this relies on it being Unknown, in which state the
        // padding is refitted every frame.
        runtime.Step();
        ExpectNear(RectOf(panel).AnchorMin(), c.anchorMin, 1e-5f);
        ExpectNear(RectOf(panel).AnchorMax(), c.anchorMax, 1e-5f);
        EXPECT_EQ(RectOf(panel).SizeDelta(), Vec2(0.0f));
        // On the screen the panel covers exactly the safe area.
        const auto corners = RectOf(panel).WorldCorners();
        // Corner 0 is the lower left and corner 2 the upper right. These are pixels, hence the
        // wider tolerance than for the anchors, which are fractions of the screen.
        ExpectNear(Vec2{corners[0]}, c.anchorMin * c.resolution, 0.05f);
        ExpectNear(Vec2{corners[2]}, c.anchorMax * c.resolution, 0.05f);
    }
}

TEST_F(ScreenFittingTest, SafeAreaPaddingRefitsOnEveryOrientationChangeOrEveryFrameWhileUnknown) {
    engine::SceneObject& panel = Element(canvasObject, "Panel");
    panel.AddComponent<SafeAreaPadding>();
    DeviceScreen::SetOrientation(DeviceOrientation::Portrait);
    UseScreen({1000.0f, 2000.0f}, {{0.0f, 100.0f}, {1000.0f, 1800.0f}});
    runtime.Step();
    EXPECT_FLOAT_EQ(RectOf(panel).AnchorMin().y, 0.05f);

    // Same orientation: the fitting stands.
    DeviceScreen::SetScreen({1000.0f, 2000.0f}, {{0.0f, 200.0f}, {1000.0f, 1600.0f}});
    runtime.Step();
    EXPECT_FLOAT_EQ(RectOf(panel).AnchorMin().y, 0.05f);

    DeviceScreen::SetOrientation(DeviceOrientation::FaceUp);
    runtime.Step();
    EXPECT_FLOAT_EQ(RectOf(panel).AnchorMin().y, 0.1f);

    DeviceScreen::SetOrientation(DeviceOrientation::Unknown);
    // This step uses up the change to Unknown itself. The next refit, to 300 / 2000 = 0.15, can
    // then come only from the refitting of every frame.
    runtime.Step();
    DeviceScreen::SetScreen({1000.0f, 2000.0f}, {{0.0f, 300.0f}, {1000.0f, 1400.0f}});
    runtime.Step();
    EXPECT_FLOAT_EQ(RectOf(panel).AnchorMin().y, 0.15f);
}

// Fill takes the larger of the two scale factors and Fit the smaller, while Stretch gives up the
// proportions. On the tablet the canvas is 2048 x 1080 / 1536 = 1440 units high, so the factors
// are 1080 / 1000 = 1.08 and 1440 / 2000 = 0.72. Fill gives 1080 x 2160 and Fit 720 x 1440.
TEST_F(ScreenFittingTest, FitForScreenSizesThePictureByItsMethod) {
    struct Case {
        const char* screen;
        Vec2 pixels;
        ExpandMethod method;
        Vec2 size;  // canvas units
    };
    // A 1000 x 2000 picture; the canvas is 1080 wide on every screen.
    const Case cases[] = {
        {"reference phone", {1080.0f, 1920.0f}, ExpandMethod::Fill, {1080.0f, 2160.0f}},
        {"reference phone", {1080.0f, 1920.0f}, ExpandMethod::Fit, {960.0f, 1920.0f}},
        {"reference phone", {1080.0f, 1920.0f}, ExpandMethod::Stretch, {1080.0f, 1920.0f}},
        {"tall phone", {1080.0f, 2340.0f}, ExpandMethod::Fill, {1170.0f, 2340.0f}},
        {"tall phone", {1080.0f, 2340.0f}, ExpandMethod::Fit, {1080.0f, 2160.0f}},
        {"tablet", {1536.0f, 2048.0f}, ExpandMethod::Fill, {1080.0f, 2160.0f}},
        {"tablet", {1536.0f, 2048.0f}, ExpandMethod::Fit, {720.0f, 1440.0f}},
        {"picture's proportions", {540.0f, 1080.0f}, ExpandMethod::Fill, {1080.0f, 2160.0f}},
        {"picture's proportions", {540.0f, 1080.0f}, ExpandMethod::Fit, {1080.0f, 2160.0f}},
    };
    engine::SceneObject& backdrop = Element(canvasObject, "Backdrop");
    auto& image = backdrop.AddComponent<engine::Image>();
    auto& fit = backdrop.AddComponent<FitForScreen>(&image, ExpandMethod::Fill, Vec2{1000.0f, 2000.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen << ", method " << static_cast<int>(c.method));
        UseScreen(c.pixels);
        // Some neighbouring cases share a screen and differ in method alone, so a new method must
        // take effect without a change of screen size.
        fit.Method = c.method;
        runtime.Step();
        ExpectNear(RectOf(backdrop).Size(), c.size, 0.05f);
        // Centred on the screen.
        const auto corners = RectOf(backdrop).WorldCorners();
        ExpectNear((Vec2{corners[0]} + Vec2{corners[2]}) * 0.5f, c.pixels * 0.5f, 0.05f);
    }
}

TEST_F(ScreenFittingTest, FitForScreenTakesTheCanvasScaleWhateverLiesBetween) {
    UseScreen({1536.0f, 2048.0f});
    engine::SceneObject& holder = Element(canvasObject, "Holder");
    RectOf(holder).SetAnchoredPosition({120.0f, -80.0f});
    // An uneven scale and a turn between canvas and picture would distort the result if the
    // component set its size without making up for its parents.
    holder.GetTransform().SetLocalScale({2.0f, 0.5f, 1.0f});
    engine::SceneObject& turned = Element(holder, "Turned");
    turned.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    engine::SceneObject& backdrop = Element(turned, "Backdrop");
    // Anchors and position that do not suit a full-screen picture, which the fitting has to
    // override.
    RectOf(backdrop).SetAnchors({0.0f, 0.0f}, {0.2f, 0.7f});
    RectOf(backdrop).SetAnchoredPosition({33.0f, 44.0f});
    auto& image = backdrop.AddComponent<engine::Image>();
    backdrop.AddComponent<FitForScreen>(&image, ExpandMethod::Stretch, Vec2{1000.0f, 2000.0f});
    runtime.Step();

    // The canvas is 1080 x 1440 units at 1536 / 1080 pixels each: the picture covers the screen.
    const auto corners = RectOf(backdrop).WorldCorners();
    // The holder's own offset remains, (120, -80) units or about (170.7, -113.8) pixels, and is
    // taken off before comparing. The picture's own offset of (33, 44) must be gone.
    ExpectNear(Vec2{corners[0]} - Vec2{120.0f, -80.0f} * (1536.0f / 1080.0f), {0.0f, 0.0f}, 0.05f);
    ExpectNear(Vec2{corners[2]} - Vec2{corners[0]}, {1536.0f, 2048.0f}, 0.05f);
    // The left edge is upright, which the diagonal alone would not prove: the 30 degree turn has
    // been cancelled.
    ExpectNear(Vec2{corners[1]} - Vec2{corners[0]}, {0.0f, 2048.0f}, 0.05f);
}

TEST_F(ScreenFittingTest, FitForScreenOutsideACanvasNeverActs) {
    engine::SceneObject& loose = scene.CreateObject("Loose");
    auto& rect = loose.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({10.0f, 20.0f});
    rect.SetPivot({0.0f, 0.0f});
    auto& image = loose.AddComponent<engine::Image>();
    loose.AddComponent<FitForScreen>(&image, ExpandMethod::Stretch, Vec2{1000.0f, 2000.0f});
    runtime.Step();
    // A different screen gives the component a second occasion to act, beyond its first frame.
    UseScreen({800.0f, 1600.0f});
    runtime.Step();
    EXPECT_EQ(rect.SizeDelta(), Vec2(10.0f, 20.0f));
    EXPECT_EQ(rect.Pivot(), Vec2(0.0f, 0.0f));
}

TEST_F(ScreenFittingTest, FixedScaleHoldsItsStartingWorldSize) {
    engine::SceneObject& parent = scene.CreateObject("Character");
    parent.GetTransform().SetLocalScale(Vec3{3.0f});
    engine::SceneObject& child = parent.CreateChild("Label");
    child.GetTransform().SetLocalScale({1.0f, 2.0f, 1.0f});
    child.AddComponent<FixedScale>();
    // The starting world size, 3 x (1, 2, 1) = (3, 6, 3), has to be taken in this step, before the
    // parent grows.
    runtime.Step();

    parent.GetTransform().SetLocalScale(Vec3{6.0f});
    runtime.Step();
    // World size divided by the parent's new scale: 3 / 6 = 0.5 and 6 / 6 = 1. These values are
    // exact in binary, so plain equality works.
    const Vec3 halved{0.5f, 1.0f, 0.5f};
    EXPECT_EQ(child.GetTransform().LocalScale(), halved);
    EXPECT_EQ(child.GetTransform().LossyScale(), Vec3(3.0f, 6.0f, 3.0f));

    // A parent flattened to nothing leaves that axis alone until it has a size again.
    parent.GetTransform().SetLocalScale({6.0f, 0.0f, 6.0f});
    runtime.Step();
    EXPECT_EQ(child.GetTransform().LocalScale(), halved);
    // The height comes back as 6 / 1.5 = 4, worked out from the remembered world size and not from
    // the flattened one.
    parent.GetTransform().SetLocalScale({6.0f, 1.5f, 6.0f});
    runtime.Step();
    EXPECT_EQ(child.GetTransform().LossyScale(), Vec3(3.0f, 6.0f, 3.0f));
}

}  // namespace
}  // namespace game
