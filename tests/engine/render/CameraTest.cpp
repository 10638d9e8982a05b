#include <gtest/gtest.h>

#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
protected:
    Camera& MakeCamera(const std::string& name, float depth = 0.0f) {
        Camera& camera = scene.CreateObject(name).AddComponent<Camera>();
        camera.SetDepth(depth);
        return camera;
    }

    // Must come before scene, which is initialized from it.
    Runtime runtime;
    Scene& scene = runtime.Scenes().CreateScene("View");
};

TEST_F(CameraTest, LensValuesStayUsable) {
    Camera& camera = MakeCamera("Camera");
    camera.SetFieldOfView(0.0f);
    // The angle is held between 1 and 179 degrees.
    EXPECT_EQ(camera.FieldOfView(), 1.0f);
    camera.SetFieldOfView(400.0f);
    EXPECT_EQ(camera.FieldOfView(), 179.0f);
    // NaN compares false with any bound, so it needs its own handling: the last value, 179, stays.
    camera.SetFieldOfView(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(camera.FieldOfView(), 179.0f);

    camera.SetNearClip(-1.0f);
    EXPECT_EQ(camera.NearClip(), Camera::MinNearClip);
    camera.SetFarClip(50.0f);
    // The near plane passes the far plane at 50, so the far plane has to move beyond 80.
    camera.SetNearClip(80.0f);
    EXPECT_EQ(camera.NearClip(), 80.0f);
    EXPECT_GT(camera.FarClip(), camera.NearClip());
    // From the other side, a far plane of 10 must not end up before the near plane at 80.
    camera.SetFarClip(10.0f);
    EXPECT_GT(camera.FarClip(), camera.NearClip());
}

TEST_F(CameraTest, ViewportPointsFollowTheWorldAxes) {
    Camera& camera = MakeCamera("Camera");
    camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    const Vec3 centre = camera.WorldToViewportPoint({0.0f, 0.0f, 0.0f}, 1.0f);
    EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
    // z is the distance along the view, here from -10 to 0.
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    // +X is to the right of a camera looking along +Z, +Y above it.
    const Vec3 upperRight = camera.WorldToViewportPoint({1.0f, 1.0f, 0.0f}, 1.0f);
    EXPECT_GT(upperRight.x, 0.5f);
    EXPECT_GT(upperRight.y, 0.5f);
    // The edge of a 60-degree view ten units out.
    const float edge = 10.0f * std::tan(glm::radians(30.0f));
    // The 60 degrees span the height, so half of it is 30 degrees and the top edge lies at about
    // 5.77. With an aspect of 2 the side edge is twice as far out.
    EXPECT_NEAR(camera.WorldToViewportPoint({0.0f, edge, 0.0f}, 1.0f).y, 1.0f, 1e-4f);
    EXPECT_NEAR(camera.WorldToViewportPoint({edge * 2.0f, 0.0f, 0.0f}, 2.0f).x, 1.0f, 1e-4f);

    // Turned to face -X, the world's +Z lies to its right.
    camera.GetTransform().SetPosition(Vec3{0.0f});
    camera.GetTransform().SetEulerAngles({0.0f, -90.0f, 0.0f});
    EXPECT_GT(camera.WorldToViewportPoint({-10.0f, 0.0f, 1.0f}, 1.0f).x, 0.5f);
}

TEST_F(CameraTest, CullingMaskSelectsLayers) {
    Camera& camera = MakeCamera("Camera");
    EXPECT_TRUE(camera.Sees(0));
    EXPECT_TRUE(camera.Sees(31));
    camera.SetCullingMask((1u << 3) | (1u << 9));
    EXPECT_TRUE(camera.Sees(9));
    EXPECT_FALSE(camera.Sees(0));
    // Layers outside 0 to 31 have no bit in the mask and must be refused before shifting.
    EXPECT_FALSE(camera.Sees(-1));
    EXPECT_FALSE(camera.Sees(32));
}

TEST_F(CameraTest, LiveCamerasComeByDepthAndLeaveWhenSwitchedOff) {
    Camera& main = MakeCamera("Main", 0.0f);
    main.GetSceneObject().SetTag("MainCamera");
    Camera& preview = MakeCamera("Preview", -1.0f);
    Camera& overlay = MakeCamera("Overlay", 5.0f);
    // Created as 0, -1, 5 but returned by rising depth; Main is found by its tag, not its place in
    // the list.
    EXPECT_EQ(Camera::LiveCameras(runtime), (std::vector<Camera*>{&preview, &main, &overlay}));
    EXPECT_EQ(Camera::Main(runtime), &main);

    // Disabling the component and deactivating its object must both remove a camera from the list.
    main.SetEnabled(false);
    overlay.GetSceneObject().SetActive(false);
    EXPECT_EQ(Camera::LiveCameras(runtime), (std::vector<Camera*>{&preview}));
    EXPECT_EQ(Camera::Main(runtime), nullptr);
}

TEST_F(CameraTest, TheFirstLiveLightLightsTheScene) {
    EXPECT_EQ(Light::Main(runtime), nullptr);
    SceneObject& sunObject = scene.CreateObject("Sun");
    sunObject.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    Light& sun = sunObject.AddComponent<Light>();
    // Added second, so it must not replace the sun as main light.
    scene.CreateObject("Fill").AddComponent<Light>();
    EXPECT_EQ(Light::Main(runtime), &sun);
    // Pitched down a quarter turn, it shines straight down.
    EXPECT_NEAR(sun.Direction().y, -1.0f, 1e-5f);

    sun.SetIntensity(-2.0f);
    EXPECT_EQ(sun.Intensity(), 0.0f);
    sunObject.SetActive(false);
    EXPECT_NE(Light::Main(runtime), &sun);
}

TEST_F(CameraTest, EachCameraIsLitByTheFirstLightOnALayerItSees) {
    constexpr uint32_t Stage = 1u << 28;
    Light& sun = scene.CreateObject("Sun").AddComponent<Light>();
    sun.SetCullingMask(~Stage);
    Light& stageLight = scene.CreateObject("StageLight").AddComponent<Light>();
    stageLight.SetCullingMask(Stage);

    EXPECT_EQ(Light::ForCamera(runtime, Camera::EverythingMask), &sun);
    EXPECT_EQ(Light::ForCamera(runtime, ~Stage), &sun);
    EXPECT_EQ(Light::ForCamera(runtime, Stage), &stageLight);
    stageLight.SetEnabled(false);
    EXPECT_EQ(Light::ForCamera(runtime, Stage), nullptr);
}

TEST(RenderTextureTest, SizesAndDepthStayWithinWhatTheGpuTakes) {
    struct Case {
        int width, height, depth;
        int expectedWidth, expectedHeight, expectedDepth;
    };
    // Depth goes up to the next of 0, 16, 24 or 32, so 17 becomes 24 and 8 becomes 16, while 99 is
    // cut to 32. Sizes are held between 1 and MaxSize.
    const Case cases[] = {
        {512, 512, 24, 512, 512, 24},
        {0, -4, -1, 1, 1, 0},
        {100000, 64, 17, RenderTexture::MaxSize, 64, 24},
        {64, 64, 8, 64, 64, 16},
        {64, 64, 99, 64, 64, 32},
    };
    for (const Case& c : cases) {
        const RenderTexture texture(c.width, c.height, c.depth);
        EXPECT_EQ(texture.Width(), c.expectedWidth);
        EXPECT_EQ(texture.Height(), c.expectedHeight);
        EXPECT_EQ(texture.DepthBits(), c.expectedDepth);
    }
    const auto a = RenderTexture::Create(8, 8);
    const auto b = RenderTexture::Create(8, 8);
    // Each texture has its own id, and zero is not a valid one.
    EXPECT_NE(a->TextureId(), 0u);
    EXPECT_NE(a->TextureId(), b->TextureId());
}

}  // namespace
}  // namespace engine
