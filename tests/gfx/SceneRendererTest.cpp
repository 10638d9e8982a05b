#include <epoxy/gl.h>
#include <gmock/gmock.h>

#include "engine/platform/QualitySettings.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SwellShape.h"
#include "engine/render/Trail.h"
#include "tests/gfx/GfxFixture.h"

namespace engine::gfx::testing {
namespace {

// Pure primaries keep the channels apart: a red object has almost no green, whereas the default
// sky has plenty, so many checks below look at green alone.
constexpr Color Red{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color Blue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Color Green{0.0f, 1.0f, 0.0f, 1.0f};

using SceneRendererTest = GfxFixture;

TEST_F(SceneRendererTest, SkyShowsItsTopColourOverheadAndItsBottomColourUnderfoot) {
    settings.SkyMaterial()->SetColor(RenderSettings::SkyColorProperty, Color::FromBytes(20, 60, 200));
    settings.SkyMaterial()->SetColor(RenderSettings::EquatorColorProperty, Color::FromBytes(230, 230, 240));
    settings.SkyMaterial()->SetColor(RenderSettings::GroundColorProperty, Color::FromBytes(90, 60, 30));
    Camera& camera = MakeCamera();

    // A negative pitch looks up, so -90 degrees puts the top of the sky at the picture's centre.
    camera.GetTransform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
    EXPECT_THAT(Draw().ColorAt(Size / 2, Size / 2), NearColor(Color::FromBytes(20, 60, 200)));
    camera.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    EXPECT_THAT(Draw().ColorAt(Size / 2, Size / 2), NearColor(Color::FromBytes(90, 60, 30)));

    // Looking level, the top of the picture leans to the sky colour and the bottom to the ground's.
    camera.GetTransform().SetEulerAngles(Vec3{0.0f});
    const Image level = Draw();
    // Row 0 is the top of the image. Red climbs from 20 in the sky colour to 230 at the equator,
    // and blue falls from 240 there to 30 in the ground colour, so these channels show the
    // direction of each blend.
    EXPECT_LT(level.ColorAt(Size / 2, 0).r, level.ColorAt(Size / 2, Size / 2).r);
    EXPECT_LT(level.ColorAt(Size / 2, Size - 1).b, level.ColorAt(Size / 2, Size / 2).b);
}

TEST_F(SceneRendererTest, RedCubeIsRedWhereItsCentreProjects) {
    const Camera& camera = MakeCamera();
    MakeLight();
    // Up and to the right of the view's centre: the picture must not be mirrored.
    const Vec3 centre{1.2f, 0.8f, 0.0f};
    MakeObject(primitives::Box(), Colored(Red), centre);

    const Image image = Draw();
    const Color atCentre = PixelAt(image, camera, centre);
    // The light falls squarely on the face turned to the camera, so the red should come out nearly
    // at full strength.
    EXPECT_GT(atCentre.r, 0.95f);
    EXPECT_LT(atCentre.g, 0.05f);
    EXPECT_LT(atCentre.b, 0.05f);
    // PixelAt uses the same projection and would follow a mirrored camera without complaint.
    // Viewport y grows upward, so both values above 0.5 pin the cube to the upper right.
    const Vec3 projected = camera.WorldToViewportPoint(centre, 1.0f);
    EXPECT_GT(projected.x, 0.5f);
    EXPECT_GT(projected.y, 0.5f);
    // The mirror image of the spot shows sky.
    EXPECT_GT(PixelAt(image, camera, {-centre.x, -centre.y, 0.0f}).g, 0.5f);
}

TEST_F(SceneRendererTest, RenderModesDecideHowASurfaceCoversWhatIsBehindIt) {
    struct Case {
        float mode;
        float alpha;
        Color seen;
    };
    // The cutout rows rely on the default cutoff of 0.5, which 0.7 passes and 0.3 does not. Fade
    // at 0.5 mixes half red with half blue; transparent at 0.25 adds a quarter of red to three
    // quarters of blue.
    const Case cases[] = {
        {0.0f, 0.5f, Red},                          // opaque ignores alpha
        {1.0f, 0.7f, Red},                          // cutout above its cutoff
        {1.0f, 0.3f, Blue},                         // cutout below it: not drawn
        {2.0f, 0.5f, {0.5f, 0.0f, 0.5f, 1.0f}},     // fade blends by alpha
        {3.0f, 0.25f, {0.25f, 0.0f, 0.75f, 1.0f}},  // transparent: premultiplied
    };
    const Camera& camera = MakeCamera();
    MakeLight();
    // A larger blue slab behind the red one is what shows through or around it.
    MakeObject(primitives::Box({4.0f, 4.0f, 0.2f}), Colored(Blue), {0.0f, 0.0f, 2.0f});
    MeshRenderer& front = MakeObject(primitives::Box({1.0f, 1.0f, 0.2f}), Colored(Red));
    for (const Case& c : cases) {
        // The same material is edited between draws, so the renderer must pick up its current
        // values on every Draw.
        front.SharedMaterial()->SetFloat("_Mode", c.mode);
        front.SharedMaterial()->SetMainColor(Red.WithAlpha(c.alpha));
        EXPECT_THAT(PixelAt(Draw(), camera, Vec3{0.0f}), NearColor(c.seen)) << "mode " << c.mode;
    }
}

TEST_F(SceneRendererTest, FogTintsFarObjectsByDistance) {
    settings.SetFog(true);
    settings.SetFogColor(Green);
    settings.SetFogStart(2.0f);
    settings.SetFogEnd(22.0f);
    const Camera& camera = MakeCamera(Vec3{0.0f});
    MakeLight();
    // Side by side in the picture, with their front faces `distance` in front of the camera.
    struct Box {
        float distance;
        float x;
        float size;
    };
    // The distances fall before the fog's start at 2, midway to its end at 22, and beyond the end.
    // Dividing x by distance gives -1/3, 0 and 1/3, and half the size by distance gives 1/6 for
    // each, so the front faces sit next to each other without overlapping.
    const Box boxes[] = {{1.5f, -0.5f, 0.5f}, {12.0f, 0.0f, 4.0f}, {30.0f, 10.0f, 10.0f}};
    for (const Box& box : boxes) {
        // The boxes are 1 deep, so the centre goes half a unit behind the front face.
        MakeObject(primitives::Box({box.size, box.size, 1.0f}), Colored(Red),
                   {box.x, 0.0f, box.distance + 0.5f});
    }
    const Image image = Draw();
    for (const Box& box : boxes) {
        // The expected colour comes from the settings' own FogAmount, so this also checks that the
        // drawn fog agrees with that calculation.
        const Color expected = Lerp(Red, Green, settings.FogAmount(box.distance));
        EXPECT_THAT(PixelAt(image, camera, {box.x, 0.0f, box.distance}), NearColor(expected)) << box.distance;
    }
}

TEST_F(SceneRendererTest, SecondCameraDrawsIntoItsRenderTexture) {
    MakeLight();
    MakeObject(primitives::Box(), Colored(Red), {0.0f, 0.0f, 0.0f});
    // The screen camera looks away from the cube; the preview camera looks at it.
    MakeCamera({0.0f, 0.0f, -5.0f}, {0.0f, 180.0f, 0.0f});
    Camera& preview = MakeCamera();
    auto texture = RenderTexture::Create(32, 32);
    preview.SetTargetTexture(texture);
    preview.SetDepth(-1.0f);

    const Image screen = Draw();
    EXPECT_EQ(renderer->Stats().cameras, 2);
    EXPECT_GT(screen.ColorAt(Size / 2, Size / 2).g, 0.5f);

    // TextureOf turns the engine's texture id into the GL name, or 0 if the renderer holds none.
    const uint32_t id = renderer->TextureOf(texture->TextureId());
    ASSERT_NE(id, 0u);
    std::vector<uint8_t> pixels(32 * 32 * 4);
    glBindTexture(GL_TEXTURE_2D, id);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    // Byte offset of column 16 in row 16, at four bytes per pixel: 2112. Red is at that offset and
    // green one byte later.
    const size_t centre = (16 * 32 + 16) * 4;
    EXPECT_GT(pixels[centre], 240);
    EXPECT_LT(pixels[centre + 1], 15);

    // Once the texture is let go, so is its GPU side.
    preview.SetTargetTexture(nullptr);
    // The id is copied first because the pointer is null after the reset. The camera had to drop
    // its reference as well, or the texture would stay alive.
    const uint32_t textureId = texture->TextureId();
    texture.reset();
    // The check comes after another Draw, which gives the renderer a frame in which to notice that
    // the texture is gone.
    Draw();
    EXPECT_EQ(renderer->TextureOf(textureId), 0u);
}

TEST_F(SceneRendererTest, CullingMaskLeavesOutOtherLayers) {
    Camera& camera = MakeCamera();
    MakeLight();
    MeshRenderer& cube = MakeObject(primitives::Box(), Colored(Red));
    cube.GetSceneObject().SetLayer(5);
    // Every layer but 5 is visible, so the sky shows where the cube stands. The second mask keeps
    // just layer 5 and brings the cube back.
    camera.SetCullingMask(Camera::EverythingMask & ~(1u << 5));
    EXPECT_GT(PixelAt(Draw(), camera, Vec3{0.0f}).g, 0.5f);
    camera.SetCullingMask(1u << 5);
    EXPECT_GT(PixelAt(Draw(), camera, Vec3{0.0f}).r, 0.95f);
}

TEST_F(SceneRendererTest, EachCameraIsLitByTheFirstLightOnALayerItSees) {
    Camera& camera = MakeCamera();
    MakeObject(primitives::Box(), Colored(Color::White()));
    // The first light is a stage's, on a layer of its own, and red; the scene's sun comes second.
    Light& stageLight = MakeLight();
    stageLight.SetColor(Red);
    stageLight.GetSceneObject().SetLayer(28);
    MakeLight();

    camera.SetCullingMask(Camera::EverythingMask & ~(1u << 28));
    EXPECT_THAT(PixelAt(Draw(), camera, Vec3{0.0f}), NearColor(Color::White()));
    camera.SetCullingMask(Camera::EverythingMask);
    EXPECT_THAT(PixelAt(Draw(), camera, Vec3{0.0f}), NearColor(Red));
    // A camera that sees no light's layer keeps the first light.
    camera.SetCullingMask(1u << 3);
    MakeObject(primitives::Box(), Colored(Color::White())).GetSceneObject().SetLayer(3);
    EXPECT_THAT(PixelAt(Draw(), camera, Vec3{0.0f}), NearColor(Red));
}

TEST_F(SceneRendererTest, ObjectsSharingMeshAndModeShareOneDrawCall) {
    MakeCamera({0.0f, 5.0f, -30.0f}, {10.0f, 0.0f, 0.0f});
    MakeLight();
    const auto box = primitives::Box();
    const auto plate = primitives::Cylinder(0.5f, 0.1f, 20);
    const Color colors[] = {Red, Green, Blue, Color::White()};
    for (int i = 0; i < 200; ++i) {
        MakeObject(box, Colored(colors[i % 4]),
                   {static_cast<float>(i % 20) - 10.0f, 0.0f, static_cast<float>(i / 20)});
    }
    for (int i = 0; i < 100; ++i) {
        MakeObject(plate, Colored(Red),
                   {static_cast<float>(i % 10) - 5.0f, 2.0f, static_cast<float>(i / 10)});
    }
    MakeObject(box, Colored(Red.WithAlpha(0.5f), 2.0f), {0.0f, 4.0f, 0.0f});
    // Behind the camera.
    MakeObject(box, Colored(Red), {0.0f, 0.0f, -60.0f});

    Draw();
    const FrameStats& stats = renderer->Stats();
    EXPECT_EQ(stats.drawCalls, 4);  // sky, boxes, plates, the fading box
    EXPECT_EQ(stats.objects, 301);
    EXPECT_EQ(stats.culled, 1);
}

std::shared_ptr<Mesh> Swelling(std::shared_ptr<Mesh> mesh, float distance) {
    AddSwellShape(*mesh, "Swell", distance);
    return mesh;
}

TEST_F(SceneRendererTest, BlendShapeSwellsTheSkinnedBody) {
    const Camera& camera = MakeCamera();
    MakeLight();
    SceneObject& body = scene.CreateObject("Body");
    auto& skinned = body.AddComponent<SkinnedMeshRenderer>(Swelling(primitives::Sphere(1.0f), 0.5f),
                                                           Renderer::MaterialList{Colored(Red)});
    // Two parts of one mesh at the same weights share a draw.
    const auto limb = Swelling(primitives::Capsule(0.08f, 0.4f), 0.06f);
    for (float x : {-3.0f, 3.0f}) {
        SceneObject& part = scene.CreateObject("Part");
        part.GetTransform().SetPosition({x, 0.0f, 0.0f});
        part.AddComponent<SkinnedMeshRenderer>(limb, Renderer::MaterialList{Colored(Red)});
    }
    const Vec3 beside{1.25f, 0.0f, -0.5f};

    // The sky there is bright in green; the red body, however it is lit, is not.
    EXPECT_GT(PixelAt(Draw(), camera, beside).g, 0.5f);
    EXPECT_EQ(renderer->Stats().drawCalls, 3);  // sky, the body, both parts
    skinned.SetBlendShapeWeight(0, SkinnedMeshRenderer::FullShapeWeight);
    EXPECT_LT(PixelAt(Draw(), camera, beside).g, 0.05f);
}

TEST_F(SceneRendererTest, SkinnedMeshesAreBakedOnlyWhenTheirWeightsChange) {
    MakeCamera({0.0f, 0.0f, -20.0f});
    MakeLight();
    const auto limb = Swelling(primitives::Capsule(0.2f, 1.0f), 0.1f);
    const auto add = [&](float x) -> SkinnedMeshRenderer& {
        SceneObject& part = scene.CreateObject("Part");
        part.GetTransform().SetPosition({x, 0.0f, 0.0f});
        return part.AddComponent<SkinnedMeshRenderer>(limb, Renderer::MaterialList{Colored(Red)});
    };
    // A still crowd and one runner that swells.
    for (int i = 0; i < 10; ++i) {
        add(static_cast<float>(i) - 5.0f);
    }
    SkinnedMeshRenderer& runner = add(6.0f);
    runner.SetBlendShapeWeight(0, 50.0f);

    Draw();
    EXPECT_EQ(renderer->Stats().bakes, 2);
    EXPECT_EQ(renderer->Stats().drawCalls, 3);  // sky, the crowd, the runner
    EXPECT_EQ(renderer->Stats().objects, 11);

    // Moving is no reason to bake again; a new weight is.
    runner.GetTransform().SetPosition({6.0f, 1.0f, 0.0f});
    Draw();
    EXPECT_EQ(renderer->Stats().bakes, 0);
    runner.SetBlendShapeWeight(0, 60.0f);
    Draw();
    EXPECT_EQ(renderer->Stats().bakes, 1);
    // Back at the crowd's weight, the runner joins its bake and its draw.
    runner.SetBlendShapeWeight(0, 0.0f);
    Draw();
    EXPECT_EQ(renderer->Stats().bakes, 0);
    EXPECT_EQ(renderer->Stats().drawCalls, 2);
}

TEST_F(SceneRendererTest, ACoarserMeshIsDrawnOnlyBeyondItsDistanceAndTheFigureStaysDrawn) {
    constexpr float From = 20.0f;
    Camera& camera = MakeCamera();
    MakeLight();
    MeshRenderer& ball = MakeObject(primitives::Sphere(1.0f, 12, 8), Colored(Red));
    const auto coarseBall = primitives::Sphere(1.0f, 4, 3);
    ball.SetDistantMeshes({{coarseBall, From}});
    SceneObject& limb = scene.CreateObject("Limb");
    limb.GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    auto& skinned = limb.AddComponent<SkinnedMeshRenderer>(
        Swelling(primitives::Capsule(0.5f, 2.0f, 12), 0.1f), Renderer::MaterialList{Colored(Red)});
    const auto coarseLimb = Swelling(primitives::Capsule(0.5f, 2.0f, 4), 0.1f);
    skinned.SetDistantMeshes({{coarseLimb, From}});
    skinned.SetBlendShapeWeight(0, 50.0f);

    const auto triangles = [](const std::shared_ptr<Mesh>& mesh) {
        return static_cast<int>(mesh->indices.size() / 3);
    };
    const int near = triangles(ball.GetMesh()) + triangles(skinned.GetMesh());
    const int far = triangles(coarseBall) + triangles(coarseLimb);
    ASSERT_LT(far, near);
    // The distance is from the camera to each object's centre; the camera looks along +z at the
    // pair from the middle between them, so both are the same distance away.
    struct Step {
        float distance;
        int triangles;
    };
    const Step steps[] = {{5.0f, near}, {From - 0.5f, near}, {From + 0.5f, far}, {80.0f, far}, {5.0f, near}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.distance);
        const float along = std::sqrt(step.distance * step.distance - 1.0f);
        camera.GetTransform().SetPosition({1.0f, 0.0f, -along});
        const Image image = Draw();
        const FrameStats& stats = renderer->Stats();
        EXPECT_EQ(stats.objects, 2);
        EXPECT_EQ(stats.culled, 0);
        EXPECT_EQ(stats.triangles, step.triangles);
        // Red, however it is lit and fogged, where the sky would be bright in green.
        const Color ball = PixelAt(image, camera, Vec3{0.0f});
        EXPECT_GT(ball.r, ball.g);
    }
}

constexpr Color Yellow{1.0f, 1.0f, 0.0f, 1.0f};
constexpr Color Cyan{0.0f, 1.0f, 1.0f, 1.0f};
// Where the effects of EffectsTest stand: five sparks on one spot, and a trail drawn across below.
const Vec3 SparksAt{-1.0f, 1.0f, 0.0f};
const Vec3 TrailAt{0.0f, -1.0f, 0.0f};

class EffectsTest : public GfxFixture {
protected:
    void SetUp() override {
        GfxFixture::SetUp();
        ParticleEffect::Settings burst;
        burst.startSpeed = {0.0f, 0.0f};
        burst.startSize = {1.5f, 1.5f};
        burst.startLifetime = {10.0f, 10.0f};
        burst.startColor = Yellow;
        burst.fadeOut = false;
        burst.rateOverTime = 0.0f;
        burst.bursts = {{0.0f, 5}};
        SceneObject& sparks = scene.CreateObject("Sparks");
        sparks.GetTransform().SetPosition(SparksAt);
        sparks.AddComponent<ParticleEffect>(burst);

        SceneObject& runner = scene.CreateObject("Runner");
        Trail& trail = runner.AddComponent<Trail>();
        trail.SetTime(10.0f);
        trail.SetWidths(0.6f, 0.6f);
        trail.SetColors(Cyan, Cyan);
        for (int frame = 0; frame <= 20; ++frame) {
            runner.GetTransform().SetPosition({-2.0f + 0.2f * static_cast<float>(frame), -1.0f, 0.0f});
            runtime.Step();
        }
    }
    void TearDown() override { QualitySettings::SetLevel(QualitySettings::LevelCount - 1); }

    const Camera& camera = MakeCamera();
};

TEST_F(EffectsTest, ParticlesAndTrailsDrawInTheirColours) {
    const Image image = Draw();
    EXPECT_THAT(PixelAt(image, camera, SparksAt), NearColor(Yellow));
    EXPECT_THAT(PixelAt(image, camera, TrailAt), NearColor(Cyan));
    EXPECT_EQ(renderer->Stats().drawCalls, 3);  // sky, trails, particles
    EXPECT_EQ(renderer->Stats().particles, 5);
}

TEST_F(EffectsTest, TheQualityLevelThinsParticlesDropsTrailsAndScalesThePicture) {
    MakeLight();
    // Off the centre, so a picture drawn small and not stretched would miss it.
    const Vec3 boxAt{1.5f, 1.2f, 0.0f};
    MakeObject(primitives::Box({0.8f, 0.8f, 0.8f}), Colored(Red), boxAt);
    struct Case {
        int level;
        int particles;
        bool trail;
    };
    const Case cases[] = {{0, 2, false}, {1, 3, false}, {2, 4, true}, {3, 5, true}};
    for (const Case& c : cases) {
        QualitySettings::SetLevel(c.level);
        const Image image = Draw();
        EXPECT_EQ(renderer->Stats().particles, c.particles) << "level " << c.level;
        // A picture drawn small and stretched is softer, so colours are matched loosely.
        const auto shows = [&](const Vec3& at, const Color& color) {
            const Color seen = PixelAt(image, camera, at);
            return std::abs(seen.r - color.r) < 0.1f && std::abs(seen.g - color.g) < 0.1f &&
                   std::abs(seen.b - color.b) < 0.1f;
        };
        EXPECT_TRUE(shows(SparksAt, Yellow)) << "level " << c.level;
        EXPECT_EQ(shows(TrailAt, Cyan), c.trail) << "level " << c.level;
        EXPECT_TRUE(shows(boxAt, Red)) << "level " << c.level;
    }
}

}  // namespace
}  // namespace engine::gfx::testing
