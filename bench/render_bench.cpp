// What drawing a real level costs, as the game draws it in a window: the scene and its interface
// through the app's screen painter, offscreen in the software rasteriser. The bot plays the level
// headless up to its busiest stretch (where the most renderers are live), then each measured frame
// is one game frame and its picture, drawn and finished. A third measure reads the text
// renderer's count of rasterised texts while the first level plays with its interface drawn.
// `--shot=PATH` also writes the last measured 540 x 960 frame as a PNG, to see what was drawn.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameStart.h"
#include "app/LastingGraphics.h"
#include "app/autoplay/AutoplaySession.h"
#include "app/autoplay/ThreadCpuTime.h"
#include "bench/ConsoleOptions.h"
#include "bench/FreshFolder.h"
#include "bench/RunOptions.h"
#include "engine/core/Log.h"
#include "engine/gfx/Framebuffer.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/PortraitViewport.h"
#include "engine/gfx/SceneRenderer.h"
#include "engine/gfx/TextRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "game/device/DeviceScreen.h"
#include "game/frame/LevelManager.h"
#include "game/scenes/GameHost.h"

namespace {

constexpr const char* BusyLevel = "v3-Stage-19";
constexpr const char* FirstLevel = "v3-Stage-1";
constexpr double LongestRunSeconds = 180.0;
// How often the survey counts live renderers, and how much of the level a measure covers around
// the busiest moment it found.
constexpr double SurveyEverySeconds = 0.25;
constexpr int FramesMeasured = 60;
constexpr double TextSeconds = 10.0;
constexpr glm::ivec2 LeadUpSize{54, 96};

// Made once in main; null when there is no GL context.
app::ScreenPainter* painter = nullptr;
std::string shot;
std::string graphicsProblem;

// The level started as the app starts it for a drawn game, the canvases laid out for `size`.
struct PlayedLevel {
    bench::FreshFolder data;
    std::unique_ptr<game::GameHost> host;
    std::unique_ptr<app::AutoplaySession> bot;

    PlayedLevel(const std::string& level, glm::ivec2 size) {
        const glm::vec2 screen{engine::gfx::PortraitViewport::Fit(size).size};
        engine::Canvas::SetScreenSize(screen);
        game::DeviceScreen::SetScreen(screen);
        app::AppOptions options = bench::RunOptions(data);
        options.level = level;
        host = app::StartGame(options, engine::AdvertPolicy::Complete, true);
        bot = std::make_unique<app::AutoplaySession>(*host, options.seed, level);
    }
    ~PlayedLevel() {
        bot.reset();
        if (host) {
            host->Quit();
        }
    }

    engine::Runtime& Runtime() { return host->Runtime(); }
    double Time() { return Runtime().GetTime().time; }
    bool Running() { return !bot->Finished() && Time() < LongestRunSeconds; }
    // Played without pictures where the game lets it: until the run starts, the game waits for
    // its skins to be filmed, so those frames are drawn, small.
    void PlayUntil(double seconds) {
        engine::gfx::Framebuffer small(LeadUpSize.x, LeadUpSize.y);
        while (Running() && Time() < seconds) {
            const bool started = game::LevelManager::LevelStarted();
            bot->Step();
            if (!started) {
                painter->Paint(Runtime(), small.Target());
            }
        }
    }
};

int LiveRenderers(const engine::Runtime& runtime) {
    int live = 0;
    for (const engine::Renderer* renderer : runtime.FindObjectsOfType<engine::Renderer>()) {
        live += renderer->IsLive() ? 1 : 0;
    }
    return live;
}

// The game time of the level's busiest moment, played once headless without pictures.
double BusiestMoment() {
    static const double busiest = [] {
        PlayedLevel level(BusyLevel, app::AppOptions::DefaultSize);
        double at = 0.0;
        int most = -1;
        for (double next = 0.0; level.Running(); next += SurveyEverySeconds) {
            level.PlayUntil(next);
            if (const int live = LiveRenderers(level.Runtime()); live > most) {
                most = live;
                at = level.Time();
            }
        }
        std::printf("busiest moment of %s: %.2f s of game time, %d live renderers\n", BusyLevel, at, most);
        return at;
    }();
    return busiest;
}

std::map<std::string, double> msPerFrame;
double collectMicroseconds = 0.0;

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0.0 : values[values.size() / 2];
}

std::string SizeName(glm::ivec2 size) {
    return std::to_string(size.x) + "x" + std::to_string(size.y);
}

// The busiest stretch at one size: the wall-clock time of each frame, game and picture together.
// Its counters: the median frame's main-thread CPU time (steadier than the wall clock on a busy
// machine) and the triangles the scene sent to the rasteriser.
void BM_BusiestFrame(benchmark::State& state) {
    if (!painter) {
        state.SkipWithError(("no GL context: " + graphicsProblem).c_str());
        return;
    }
    const glm::ivec2 size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    engine::gfx::Framebuffer target(size.x, size.y);
    std::vector<double> frames;
    std::vector<double> cpu;
    std::vector<double> triangles;
    for (auto _ : state) {
        // Found first: one game at a time lives in a process.
        const double from = BusiestMoment() - 0.5 * FramesMeasured / 60.0;
        PlayedLevel level(BusyLevel, size);
        level.PlayUntil(from);
        std::vector<double> run;
        for (int i = 0; i < FramesMeasured && level.Running(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            const std::chrono::nanoseconds cpuStart = app::ThreadCpuTime();
            level.bot->Step();
            painter->Paint(level.Runtime(), target.Target());
            // The software rasteriser works behind the call; the frame is done when it is.
            glFinish();
            run.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            cpu.push_back(std::chrono::duration<double, std::milli>(app::ThreadCpuTime() - cpuStart).count());
            triangles.push_back(painter->SceneStats().triangles);
        }
        state.SetIterationTime(Median(run) * 1e-3);
        frames.insert(frames.end(), run.begin(), run.end());
    }
    if (!shot.empty() && size == app::AppOptions::DefaultSize) {
        std::string error;
        if (!engine::gfx::Image::Read(target.Target()).SavePng(shot, error)) {
            state.SkipWithError(error.c_str());
        }
    }
    msPerFrame[SizeName(size)] = Median(frames);
    state.counters["cpu_ms"] = Median(cpu);
    state.counters["triangles"] = Median(triangles);
}

// The scene renderer's walk for what to draw (and the skinned parts it bakes on the way), without
// drawing: every camera is switched off around a Render, which then only collects and clears.
// Thread CPU time per frame over the busiest stretch.
void BM_BusiestCollect(benchmark::State& state) {
    if (!painter) {
        state.SkipWithError(("no GL context: " + graphicsProblem).c_str());
        return;
    }
    std::string problem;
    const std::unique_ptr<engine::gfx::SceneRenderer> renderer = engine::gfx::SceneRenderer::Create(problem);
    engine::gfx::Framebuffer nothing(1, 1);
    std::vector<double> collects;
    for (auto _ : state) {
        const double from = BusiestMoment() - 0.5 * FramesMeasured / 60.0;
        PlayedLevel level(BusyLevel, app::AppOptions::DefaultSize);
        level.PlayUntil(from);
        std::vector<double> run;
        for (int i = 0; i < FramesMeasured && level.Running(); ++i) {
            level.bot->Step();
            const std::vector<engine::Camera*> cameras = engine::Camera::LiveCameras(level.Runtime());
            for (engine::Camera* camera : cameras) {
                camera->SetEnabled(false);
            }
            const std::chrono::nanoseconds start = app::ThreadCpuTime();
            renderer->Render(level.Runtime(), engine::RenderSettings::Active(), nothing.Target());
            run.push_back(std::chrono::duration<double, std::micro>(app::ThreadCpuTime() - start).count());
            // In their old order, so that cameras of one depth still draw as before.
            for (engine::Camera* camera : cameras) {
                camera->SetEnabled(true);
            }
        }
        state.SetIterationTime(Median(run) * 1e-6);
        collects.insert(collects.end(), run.begin(), run.end());
    }
    collectMicroseconds = Median(collects);
}

double rasterisationsPerSecond = 0.0;

// The first level played with its interface drawn at 540 x 960 every frame, from the first touch:
// texts rasterised per second of game time.
void BM_TextRasterisations(benchmark::State& state) {
    if (!painter) {
        state.SkipWithError(("no GL context: " + graphicsProblem).c_str());
        return;
    }
    engine::gfx::Framebuffer target(app::AppOptions::DefaultSize.x, app::AppOptions::DefaultSize.y);
    for (auto _ : state) {
        PlayedLevel level(FirstLevel, app::AppOptions::DefaultSize);
        while (level.Running() && !game::LevelManager::LevelStarted()) {
            level.bot->Step();
            painter->Paint(level.Runtime(), target.Target());
        }
        const int64_t before = engine::gfx::TextRenderer::Rasterisations();
        const double from = level.Time();
        while (level.Running() && level.Time() < from + TextSeconds) {
            level.bot->Step();
            painter->Paint(level.Runtime(), target.Target());
        }
        glFinish();
        const double seconds = level.Time() - from;
        state.SetIterationTime(seconds);
        rasterisationsPerSecond =
            seconds > 0.0
                ? static_cast<double>(engine::gfx::TextRenderer::Rasterisations() - before) / seconds
                : 0.0;
    }
    state.counters["per_second"] = rasterisationsPerSecond;
}

BENCHMARK(BM_BusiestFrame)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusiestCollect)->Iterations(3)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextRasterisations)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetConsoleEnabled(false);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]).starts_with("--shot=")) {
            shot = argv[i] + 7;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    benchmark::ConsoleReporter reporter(bench::ConsoleOptions(argc, argv));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // The context's own window is never drawn to; each measure draws into a framebuffer of its size.
    if (const std::optional<app::LastingGraphics> graphics = app::OpenLastingGraphics(
            {.width = 64, .height = 64, .resizable = false, .highDpi = false, .hidden = true, .vsync = false},
            graphicsProblem)) {
        painter = &graphics->painter;
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The median frame of the busiest second of level 19, its game frame and its whole picture.
    std::printf("figure frame_ms_level19_540x960 %.2f ms\n", msPerFrame["540x960"]);
    std::printf("figure frame_ms_level19_1080x1920 %.2f ms\n", msPerFrame["1080x1920"]);
    // The median frame's collection of what to draw over the same second, without drawing.
    std::printf("figure render_collect_us_level19 %.1f us\n", collectMicroseconds);
    // Texts rasterised per second of game time over the first ten seconds of level 1's run.
    std::printf("figure text_rasterisations_per_second_level1 %.1f per_s\n", rasterisationsPerSecond);
    return 0;
}
