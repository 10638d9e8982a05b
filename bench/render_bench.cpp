// Frame time and draw calls of a level-sized scene (300 objects, 40 plates among them, 60 coins, a
// character of skinned parts, effects, fog and the sky) drawn offscreen through the scene renderer.
// `--shot=PATH` also writes the 540 x 960 picture as a PNG.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/gfx/Framebuffer.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/SceneRenderer.h"
#include "engine/gfx/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Trail.h"
#include "engine/scene/Runtime.h"
#include "game/character/HumanoidMeshes.h"
#include "game/course/PlateDiscMesh.h"

namespace {

using namespace engine;
namespace primitives = engine::primitives;

constexpr int ObjectCount = 300;
constexpr int PlateCount = 40;
constexpr int CoinCount = 60;

std::shared_ptr<Material> Paint(const Color& color, float mode = 0.0f) {
    auto material = Material::Create("Paint", "Standard");
    material->SetMainColor(color);
    material->SetFloat("_Mode", mode);
    return material;
}

class Level {
public:
    Level() {
        settings.SetFog(true);
        settings.SetFogColor(Color::FromBytes(196, 222, 240));
        settings.SetFogStart(25.0f);
        settings.SetFogEnd(110.0f);
        settings.SetAmbientLight(Color::FromBytes(110, 110, 125));

        SceneObject& sun = scene.CreateObject("Sun");
        sun.GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
        sun.AddComponent<Light>().SetIntensity(0.85f);

        BuildCourse();
        BuildCharacter();
        SceneObject& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.GetTransform().SetPosition({0.0f, 9.0f, 8.0f});
        cameraObject.GetTransform().SetEulerAngles({28.0f, 0.0f, 0.0f});
        Camera& camera = cameraObject.AddComponent<Camera>();
        camera.SetFarClip(150.0f);
    }

    void Place(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
               const Vec3& position, const Vec3& euler = Vec3{0.0f}) {
        SceneObject& object = scene.CreateObject(mesh->name);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetEulerAngles(euler);
        object.AddComponent<MeshRenderer>(mesh, Renderer::MaterialList{material});
        ++placed;
    }

    void BuildCourse() {
        const auto tile = primitives::Box({8.0f, 1.0f, 10.0f});
        const auto rail = primitives::Box({0.4f, 0.6f, 10.0f});
        const auto plate = game::PlateDiscMesh(0.7f, 0.12f, 0.18f);
        const auto coin = primitives::Cylinder(0.45f, 0.08f, 14);
        const auto gear = primitives::Gear(2.0f, 0.35f, 0.5f, 12);
        const auto gem = primitives::Gem(0.4f, 0.6f);
        const auto door = primitives::Box({3.5f, 4.0f, 0.2f});
        const auto tower = primitives::Box({6.0f, 1.0f, 6.0f});
        const auto road = Paint(Color::FromBytes(96, 104, 120));
        const auto edge = Paint(Color::FromBytes(240, 240, 245));
        const Color plateColors[] = {Color::FromBytes(230, 60, 60), Color::FromBytes(60, 120, 230),
                                     Color::FromBytes(250, 200, 40), Color::FromBytes(60, 190, 90)};
        for (int i = 0; i < 30; ++i) {
            Place(tile, road, {0.0f, -0.5f, 10.0f * static_cast<float>(i)});
        }
        for (int i = 0; i < 40; ++i) {
            Place(rail, edge, {i % 2 == 0 ? -4.2f : 4.2f, 0.3f, 10.0f * static_cast<float>(i / 2)});
        }
        for (int i = 0; i < PlateCount; ++i) {
            const float z = 30.0f + 12.0f * static_cast<float>(i / 4);
            Place(plate, Paint(plateColors[i % 4]), {-2.0f + 1.3f * static_cast<float>(i % 4), 0.7f, z},
                  {0.0f, 0.0f, 90.0f});
        }
        coinMaterial = Paint(Color::FromBytes(255, 205, 50));
        for (int i = 0; i < CoinCount; ++i) {
            Place(coin, coinMaterial,
                  {2.5f * static_cast<float>(i % 3 - 1), 1.0f, 25.0f + 4.0f * static_cast<float>(i / 3)},
                  {90.0f, 0.0f, 0.0f});
            coins.emplace_back(&scene.RootObjects().back()->GetTransform());
        }
        for (int i = 0; i < 10; ++i) {
            Place(gear, Paint(Color::FromBytes(150, 150, 165)),
                  {i % 2 == 0 ? -3.0f : 3.0f, 2.0f, 45.0f + 22.0f * static_cast<float>(i)},
                  {0.0f, 0.0f, 90.0f});
            gears.emplace_back(&scene.RootObjects().back()->GetTransform());
        }
        for (int i = 0; i < 10; ++i) {
            Place(gem, Paint(Color::FromBytes(90, 220, 255)),
                  {0.0f, 1.2f, 60.0f + 20.0f * static_cast<float>(i)});
        }
        for (int i = 0; i < 4; ++i) {
            const Color tint =
                i % 2 == 0 ? Color::FromBytes(60, 200, 255, 140) : Color::FromBytes(255, 70, 90, 140);
            Place(door, Paint(tint, 2.0f),
                  {i % 2 == 0 ? -2.0f : 2.0f, 2.0f, 80.0f + 50.0f * static_cast<float>(i / 2)});
        }
        // The roof-top scenery fills the rest.
        const Color towerColors[] = {Color::FromBytes(250, 170, 150), Color::FromBytes(170, 200, 250),
                                     Color::FromBytes(240, 230, 200)};
        for (int i = 0; placed < ObjectCount - 10; ++i) {
            const float height = 6.0f + static_cast<float>((i * 7) % 9) * 2.0f;
            SceneObject& block = scene.CreateObject("Tower");
            block.GetTransform().SetPosition(
                {(i % 2 == 0 ? -1.0f : 1.0f) * (14.0f + static_cast<float>(i % 5) * 7.0f),
                 -height * 0.5f - 2.0f, 8.0f * static_cast<float>(i / 2)});
            block.GetTransform().SetLocalScale({1.0f, height, 1.0f});
            block.AddComponent<MeshRenderer>(tower, Renderer::MaterialList{Paint(towerColors[i % 3])});
            ++placed;
        }
    }

    void BuildCharacter() {
        SceneObject& root = scene.CreateObject("Character");
        root.GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
        const auto skin = Paint(Color::FromBytes(255, 190, 150));
        const auto shirt = Paint(Color::FromBytes(40, 60, 90));
        auto part = [&](const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
                        const Vec3& position, float muscle) {
            SceneObject& child = root.CreateChild(mesh->name);
            child.GetTransform().SetLocalPosition(position);
            child.AddComponent<SkinnedMeshRenderer>(mesh, Renderer::MaterialList{material})
                .SetBlendShapeWeight(0, muscle);
            ++placed;
        };
        part(game::TorsoMesh(), shirt, {0.0f, 1.0f, 0.0f}, 60.0f);
        part(game::HeadMesh(), skin, {0.0f, 1.8f, 0.0f}, 0.0f);
        for (float side : {-1.0f, 1.0f}) {
            part(game::LimbMesh(0.35f, 0.09f, 0.07f), skin, {side * 0.38f, 1.7f, 0.0f}, 80.0f);
            part(game::LimbMesh(0.35f, 0.07f, 0.06f), skin, {side * 0.38f, 1.35f, 0.0f}, 80.0f);
            part(game::LimbMesh(0.5f, 0.11f, 0.08f), shirt, {side * 0.14f, 1.0f, 0.0f}, 40.0f);
            part(game::LimbMesh(0.5f, 0.08f, 0.06f), skin, {side * 0.14f, 0.5f, 0.0f}, 40.0f);
        }
        ParticleEffect::Settings dust;
        dust.startSpeed = {1.0f, 2.5f};
        dust.startSize = {0.2f, 0.45f};
        dust.startLifetime = {0.5f, 1.0f};
        dust.startColor = Color::FromBytes(255, 255, 255, 200);
        dust.rateOverTime = 60.0f;
        dust.coneAngle = 40.0f;
        dust.gravityModifier = 0.3f;
        SceneObject& sprint = root.CreateChild("Sprint");
        sprint.GetTransform().SetLocalEulerAngles({-30.0f, 180.0f, 0.0f});
        sprint.AddComponent<ParticleEffect>(dust);
        SceneObject& bar = root.CreateChild("Bar");
        bar.GetTransform().SetLocalPosition({0.6f, 1.3f, 0.0f});
        Trail& trail = bar.AddComponent<Trail>();
        trail.SetColors(Color::FromBytes(120, 220, 255, 200), Color::FromBytes(120, 220, 255, 0));
        character = &root.GetTransform();
    }

    // Moves the world on as a running level would: spinning coins and gears, a swaying runner.
    void Step() {
        runtime.Step();
        const float t = static_cast<float>(runtime.GetTime().time);
        for (Transform* coin : coins) {
            coin->SetEulerAngles({90.0f, t * 180.0f, 0.0f});
        }
        for (Transform* gear : gears) {
            gear->SetEulerAngles({0.0f, t * 90.0f, 90.0f});
        }
        character->SetPosition({std::sin(t * 2.0f) * 2.0f, 0.0f, 20.0f});
    }

    Runtime runtime;
    Scene& scene = runtime.Scenes().CreateScene("Level");
    RenderSettings settings;
    std::shared_ptr<Material> coinMaterial;
    std::vector<Transform*> coins;
    std::vector<Transform*> gears;
    Transform* character = nullptr;
    int placed = 0;
};

struct Context {
    std::unique_ptr<gfx::Window> window;
    std::unique_ptr<gfx::SceneRenderer> renderer;
    std::unique_ptr<Level> level;
    std::string problem;
};

Context& Shared() {
    static Context context = [] {
        Context made;
        made.window =
            gfx::Window::Open({.width = 64, .height = 64, .hidden = true, .vsync = false}, made.problem);
        if (made.window) {
            made.renderer = gfx::SceneRenderer::Create(made.problem);
        }
        if (made.renderer) {
            made.level = std::make_unique<Level>();
        }
        return made;
    }();
    return context;
}

std::map<std::string, double> msPerFrame;
int drawCalls = -1;

void BM_LevelFrame(benchmark::State& state) {
    Context& context = Shared();
    if (!context.level) {
        state.SkipWithError(("no GL context: " + context.problem).c_str());
        return;
    }
    gfx::Framebuffer target(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        context.level->Step();
        context.renderer->Render(context.level->runtime, context.level->settings, target.Target());
        // The software rasteriser works behind the call; the frame is done when it is.
        glFinish();
    }
    drawCalls = context.renderer->Stats().drawCalls;
    state.counters["draw_calls"] = drawCalls;
    state.counters["objects"] = context.renderer->Stats().objects;
    state.counters["triangles"] = context.renderer->Stats().triangles;
}
BENCHMARK(BM_LevelFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints as usual and keeps the time per frame of each size for the figures.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    // Colour codes only on a terminal: piped, they would run into the figure lines.
    FigureReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (!run.error_occurred && run.run_type == Run::RT_Iteration) {
                const double toMs = run.time_unit == benchmark::kMillisecond ? 1.0 : 1e-6;
                msPerFrame[run.run_name.args] = run.GetAdjustedRealTime() * toMs;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

bool WriteShot(const std::string& path) {
    Context& context = Shared();
    if (!context.level) {
        std::fprintf(stderr, "no GL context: %s\n", context.problem.c_str());
        return false;
    }
    gfx::Framebuffer target(540, 960);
    context.level->Step();
    context.renderer->Render(context.level->runtime, context.level->settings, target.Target());
    std::string error;
    if (!gfx::Image::Read(target.Target()).SavePng(path, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetConsoleEnabled(false);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string shot;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--shot=", 7) == 0) {
            shot = argv[i] + 7;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    if (!shot.empty() && !WriteShot(shot)) {
        return 1;
    }
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("figure frame_ms_540x960 %.2f ms\n", msPerFrame["540/960"]);
    std::printf("figure frame_ms_1080x1920 %.2f ms\n", msPerFrame["1080/1920"]);
    std::printf("figure draw_calls_full_level %d calls\n", drawCalls);
    return 0;
}
