// The game's memory in a window: a 540 x 960 window (offscreen under SDL_VIDEODRIVER=offscreen, as
// on a machine without a display) in which the bot plays ten levels in a row from a fresh save,
// as the app's windowed loop runs it, reading the process's resident memory as each level ends.
// Painting every frame would keep ./run bench busy for minutes, so one frame in PaintEvery is
// drawn and presented: every screen and every stretch of each level is still drawn.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameStart.h"
#include "app/LastingGraphics.h"
#include "app/WindowScreen.h"
#include "app/autoplay/LevelLoop.h"
#include "bench/ConsoleOptions.h"
#include "bench/FreshFolder.h"
#include "bench/RunOptions.h"
#include "engine/core/Log.h"
#include "game/scenes/GameHost.h"

namespace {

constexpr int Levels = 10;
constexpr int PaintEvery = 8;

// A field of /proc/self/status in megabytes: VmRSS now, VmHWM the peak so far.
double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string name;
    while (status >> name) {
        if (name == field + ":") {
            double kilobytes = 0.0;
            status >> kilobytes;
            return kilobytes / 1024.0;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0.0;
}

double peakMegabytes = 0.0;
double growthMegabytesPerLevel = 0.0;

void BM_TenLevelsInAWindow(benchmark::State& state) {
    std::string problem;
    const std::optional<app::LastingGraphics> graphics =
        app::OpenLastingGraphics({.width = 540, .height = 960, .vsync = false}, problem);
    if (!graphics) {
        state.SkipWithError(("no window: " + problem).c_str());
        return;
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        app::ApplyWindowScreen(graphics->window);
        const bench::FreshFolder data;
        app::AppOptions options = bench::RunOptions(data);
        const std::unique_ptr<game::GameHost> host =
            app::StartGame(options, engine::AdvertPolicy::Complete, true);
        app::LevelLoop bot(*host, options.seed,
                           {.plays = Levels, .choices = {}, .playSeconds = app::AppOptions::AutoplaySeconds});
        std::vector<double> endOfLevel;
        for (int64_t frame = 0; !bot.Finished(); ++frame) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
            }
            bot.Step();
            if (frame % PaintEvery == 0) {
                graphics->painter.Paint(host->Runtime(), graphics->window.ScreenTarget());
                graphics->window.Present();
            }
            for (const std::string& line : bot.TakeLines()) {
                if (line.starts_with("level:")) {
                    endOfLevel.push_back(StatusMegabytes("VmRSS"));
                }
            }
        }
        host->Quit();
        peakMegabytes = StatusMegabytes("VmHWM");
        // From the end of the first level, once the game's lasting parts are all made.
        if (endOfLevel.size() >= 2) {
            growthMegabytesPerLevel =
                (endOfLevel.back() - endOfLevel.front()) / static_cast<double>(endOfLevel.size() - 1);
        }
        state.counters["levels"] = static_cast<double>(endOfLevel.size());
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_TenLevelsInAWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetConsoleEnabled(false);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    benchmark::ConsoleReporter reporter(bench::ConsoleOptions(argc, argv));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The process's peak resident memory over the ten levels, window and driver included.
    std::printf("figure peak_rss_mb_windowed_540x960_10_levels %.1f MB\n", peakMegabytes);
    // How the resident memory grows from the end of the first level to the end of the tenth.
    std::printf("figure rss_growth_mb_per_level_windowed %.2f MB\n", growthMegabytesPerLevel);
    return 0;
}
