// What the device rank saves on a real level: the bot plays the first level, and each frame of the
// run is simulated and its 3D picture drawn offscreen at 540 x 960, once on the lowest rank and once
// on the highest, in the same process. The figure is the lowest rank's frame time over the highest's.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/AutoplaySession.h"
#include "bench/ConsoleOptions.h"
#include "bench/FreshFolder.h"
#include "engine/core/Log.h"
#include "engine/gfx/Framebuffer.h"
#include "engine/gfx/SceneRenderer.h"
#include "engine/gfx/Window.h"
#include "engine/render/RenderSettings.h"
#include "game/device/AutoQuality.h"
#include "game/frame/LevelManager.h"
#include "game/scenes/GameHost.h"

namespace {

constexpr const char* FirstLevel = "v3-Stage-1";
constexpr double LongestWaitSeconds = 60.0;
constexpr int FramesMeasured = 240;

struct Context {
    std::unique_ptr<engine::gfx::Window> window;
    std::unique_ptr<engine::gfx::SceneRenderer> renderer;
    std::string problem;
};

Context& Shared() {
    static Context context = [] {
        Context made;
        made.window = engine::gfx::Window::Open({.width = 64, .height = 64, .hidden = true, .vsync = false},
                                                made.problem);
        if (made.window) {
            made.renderer = engine::gfx::SceneRenderer::Create(made.problem);
        }
        return made;
    }();
    return context;
}

std::map<int, double> msPerFrame;

// The level as the game starts it on a device of this rank, played up to its first touch.
class RankedLevel {
public:
    explicit RankedLevel(game::DeviceRank rank) {
        game::AutoQuality::SetRankOverride(rank);
        game::AutoQuality::AssessQuality();
        game::GameHostOptions options;
        options.dataFolder = _data.Path();
        options.level = FirstLevel;
        _host = std::make_unique<game::GameHost>(std::move(options));
        _bot = std::make_unique<app::AutoplaySession>(*_host, 1, FirstLevel);
        while (!game::LevelManager::LevelStarted() && _host->Runtime().GetTime().time < LongestWaitSeconds) {
            _bot->Step();
        }
    }
    ~RankedLevel() {
        _bot.reset();
        _host.reset();
    }

    bool Running() const { return !_bot->Finished(); }
    void Step() { _bot->Step(); }
    const engine::Runtime& Runtime() const { return _host->Runtime(); }

private:
    bench::FreshFolder _data;
    std::unique_ptr<game::GameHost> _host;
    std::unique_ptr<app::AutoplaySession> _bot;
};

void BM_LevelFrameAtRank(benchmark::State& state) {
    Context& context = Shared();
    if (!context.renderer) {
        state.SkipWithError(("no GL context: " + context.problem).c_str());
        return;
    }
    RankedLevel level(static_cast<game::DeviceRank>(state.range(0)));
    engine::gfx::Framebuffer target(540, 960);
    for (auto _ : state) {
        if (level.Running()) {
            level.Step();
        }
        context.renderer->Render(level.Runtime(), engine::RenderSettings::Active(), target.Target());
        // The software rasteriser works behind the call; the frame is done when it is.
        glFinish();
    }
    state.counters["draw_calls"] = context.renderer->Stats().drawCalls;
    state.counters["objects"] = context.renderer->Stats().objects;
    game::AutoQuality::SetRankOverride(std::nullopt);
}
BENCHMARK(BM_LevelFrameAtRank)
    ->Arg(static_cast<int>(game::DeviceRank::VERY_LOW_END))
    ->Arg(static_cast<int>(game::DeviceRank::HIGH_END))
    ->Iterations(FramesMeasured)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

class FigureReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (!run.error_occurred && run.run_type == Run::RT_Iteration) {
                msPerFrame[std::stoi(run.run_name.args)] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetConsoleEnabled(false);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    FigureReporter reporter(bench::ConsoleOptions(argc, argv));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const int low = static_cast<int>(game::DeviceRank::VERY_LOW_END);
    const int high = static_cast<int>(game::DeviceRank::HIGH_END);
    if (msPerFrame.contains(low) && msPerFrame.contains(high) && msPerFrame[high] > 0.0) {
        std::printf("figure frame_ms_level_rank_low_vs_high %.3f ratio\n",
                    msPerFrame[low] / msPerFrame[high]);
    }
    return 0;
}
