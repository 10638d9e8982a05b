// The bot plays the first level headless, as `ironstack --headless --autoplay` does: what a frame
// of the running level costs, and how much of it goes to the physics step. Only the frames of the
// run count (from the first touch to the end), not the loading screen before it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/autoplay/AutoplaySession.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/frame/LevelManager.h"
#include "game/scenes/GameHost.h"

namespace {

constexpr const char* FirstLevel = "v3-Stage-1";
// Measured on the runtime's own clock, not the wall clock, and shared by both loops below: time
// spent waiting for the level to start counts towards it.
constexpr double LongestRunSeconds = 120.0;

struct RunCost {
    double microsecondsPerFrame = 0.0;
    double frameToPhysicsRatio = 0.0;
};

// Filled while the benchmark runs and read by main afterwards. Each run overwrites lastResult, so
// main prints the last one's.
struct Measured {
    std::vector<RunCost> runs;
    std::string lastResult;
} measured;

RunCost PlayFirstLevel(int run) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("ironstack-autoplay-bench-" + std::to_string(run));
    // Cleared before the run as well as after it, since a run that was cut short leaves its folder
    // behind and its saved data would carry over.
    std::filesystem::remove_all(data);
    RunCost cost;
    {
        // The inner block destroys the bot and the host before their data folder is deleted.
        game::GameHostOptions options;
        options.dataFolder = data;
        options.level = FirstLevel;
        game::GameHost host(std::move(options));
        app::AutoplaySession bot(host, 1, FirstLevel);
        engine::Runtime& runtime = host.Runtime();
        while (!game::LevelManager::LevelStarted() && runtime.GetTime().time < LongestRunSeconds) {
            bot.Step();
        }
        // The physics time and the frame count have been running since the host started, so their
        // values here are subtracted at the end to leave out the loading frames.
        const auto physicsBefore = runtime.Physics().StepTime();
        const int64_t framesBefore = bot.Frames();
        const auto start = std::chrono::steady_clock::now();
        while (!bot.Finished() && runtime.GetTime().time < LongestRunSeconds) {
            bot.Step();
        }
        const auto frameTime = std::chrono::steady_clock::now() - start;
        const auto physicsTime = runtime.Physics().StepTime() - physicsBefore;
        const auto frames = static_cast<double>(bot.Frames() - framesBefore);
        // For instance, 3 seconds over 6000 frames is 500 microseconds per frame.
        cost.microsecondsPerFrame = std::chrono::duration<double, std::micro>(frameTime).count() / frames;
        // Whole frame time over its physics share: 4 means that a quarter of the frame goes to
        // physics.
        cost.frameToPhysicsRatio = std::chrono::duration<double>(frameTime).count() /
                                   std::chrono::duration<double>(physicsTime).count();
        measured.lastResult = bot.ResultLine();
        host.Quit();
    }
    std::filesystem::remove_all(data);
    return cost;
}

void BM_BotPlaysTheFirstLevel(benchmark::State& state) {
    int run = 0;
    for (auto _ : state) {
        const RunCost cost = PlayFirstLevel(run++);
        measured.runs.push_back(cost);
        // Manual time is given in seconds. Reporting the cost of one frame, not of the whole run,
        // makes the benchmark's own table show time per frame.
        state.SetIterationTime(cost.microsecondsPerFrame * 1e-6);
    }
}

// Each iteration plays the level once from a fresh host, so the count is fixed at five to bound
// the time taken.
BENCHMARK(BM_BotPlaysTheFirstLevel)->UseManualTime()->Iterations(5)->Unit(benchmark::kMicrosecond);

template <class Get>
double Median(Get get) {
    std::vector<double> values;
    for (const RunCost& run : measured.runs) {
        values.push_back(get(run));
    }
    std::ranges::sort(values);
    // The middle of the sorted values: the third of five, or the upper of the two middle ones when
    // the count is even.
    return values.empty() ? 0.0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Nothing was measured, as when a filter leaves the benchmark out, so no figures are printed.
    if (measured.runs.empty()) {
        return 0;
    }
    std::cout << measured.lastResult << "\n";
    std::cout << "figure sim_us_per_frame_level1 "
              << Median([](const RunCost& run) { return run.microsecondsPerFrame; }) << " us" << std::endl;
    std::cout << "figure game_frame_vs_physics_ratio "
              << Median([](const RunCost& run) { return run.frameToPhysicsRatio; }) << " ratio" << std::endl;
    return 0;
}
