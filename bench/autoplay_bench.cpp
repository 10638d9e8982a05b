// The bot plays a level headless, as `ironstack --headless --autoplay` does, three times each for
// the first level and the twentieth: what a frame of the running level costs the game, apart from
// what the bot itself costs. Only the frames of the run count (from the first touch to the end),
// not the loading screen before it, and all times are the game thread's CPU time. Each run plays
// in a fresh data folder of its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/autoplay/AutoplaySession.h"
#include "app/autoplay/ThreadCpuTime.h"
#include "bench/FreshFolder.h"
#include "bench/RawBulletSnapshot.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/frame/LevelManager.h"
#include "game/scenes/GameHost.h"

namespace {

constexpr const char* FirstLevel = "v3-Stage-1";
constexpr const char* TwentiethLevel = "v3-Stage-20";
constexpr double LongestRunSeconds = 180.0;
// The floor is sampled this often through the run, each sample stepped this many times.
constexpr double SnapshotEverySeconds = 4.0;
constexpr int SnapshotSteps = 30;

struct RunCost {
    double gameMicrosecondsPerFrame = 0.0;
    double botMicrosecondsPerFrame = 0.0;
    // The game's frame over its physics steps' wall-clock time, for the frame budget.
    double frameToPhysicsRatio = 0.0;
    // The game's frame over raw Bullet stepping the same bodies as often as the game steps.
    double frameToRawBulletRatio = 0.0;
};

std::map<std::string, std::vector<RunCost>> measured;
std::map<std::string, std::string> lastResult;

RunCost Play(const std::string& level) {
    const bench::FreshFolder data;
    game::GameHostOptions options;
    options.dataFolder = data.Path();
    options.level = level;
    game::GameHost host(std::move(options));
    app::AutoplaySession bot(host, 1, level);
    engine::Runtime& runtime = host.Runtime();
    while (!game::LevelManager::LevelStarted() && runtime.GetTime().time < LongestRunSeconds) {
        bot.Step();
    }
    const auto physicsBefore = runtime.Physics().StepTime();
    const int64_t stepsBefore = runtime.Physics().StepCount();
    std::vector<std::chrono::nanoseconds> rawSteps;
    double nextSnapshot = runtime.GetTime().time;
    while (!bot.Finished() && runtime.GetTime().time < LongestRunSeconds) {
        if (runtime.GetTime().time >= nextSnapshot) {
            // Outside the frames' timing: the session times only its own steps.
            bench::RawBulletSnapshot floor(runtime);
            floor.TimePerStep(2, runtime.GetTime().fixedDeltaTime);
            rawSteps.push_back(floor.TimePerStep(SnapshotSteps, runtime.GetTime().fixedDeltaTime));
            nextSnapshot += SnapshotEverySeconds;
        }
        bot.Step();
    }
    const auto physicsTime = runtime.Physics().StepTime() - physicsBefore;
    const auto steps = static_cast<double>(runtime.Physics().StepCount() - stepsBefore);
    const auto frames = static_cast<double>(bot.PlayedFrames());

    RunCost cost;
    cost.gameMicrosecondsPerFrame = bot.GameMicrosecondsPerPlayedFrame();
    cost.botMicrosecondsPerFrame = bot.BotMicrosecondsPerPlayedFrame();
    const double physicsMicrosPerFrame =
        std::chrono::duration<double, std::micro>(physicsTime).count() / frames;
    cost.frameToPhysicsRatio = cost.gameMicrosecondsPerFrame / physicsMicrosPerFrame;
    double rawMicrosPerStep = 0.0;
    for (const std::chrono::nanoseconds step : rawSteps) {
        rawMicrosPerStep += std::chrono::duration<double, std::micro>(step).count();
    }
    rawMicrosPerStep /= static_cast<double>(std::max<size_t>(1, rawSteps.size()));
    cost.frameToRawBulletRatio = cost.gameMicrosecondsPerFrame / (rawMicrosPerStep * steps / frames);
    lastResult[level] = bot.ResultLine();
    host.Quit();
    return cost;
}

void BM_BotPlaysLevel(benchmark::State& state, const std::string& level) {
    for (auto _ : state) {
        const RunCost cost = Play(level);
        measured[level].push_back(cost);
        state.SetIterationTime(cost.gameMicrosecondsPerFrame * 1e-6);
    }
}

BENCHMARK_CAPTURE(BM_BotPlaysLevel, level1, std::string(FirstLevel))
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BotPlaysLevel, level20, std::string(TwentiethLevel))
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMicrosecond);

template <class Get>
double Median(const std::string& level, Get get) {
    std::vector<double> values;
    for (const RunCost& run : measured[level]) {
        values.push_back(get(run));
    }
    std::ranges::sort(values);
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void PrintFigure(const char* name, double value, const char* unit) {
    std::printf("figure %s %.2f %s\n", name, value, unit);
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetConsoleEnabled(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [level, line] : lastResult) {
        std::printf("%s\n", line.c_str());
    }
    if (measured.contains(FirstLevel)) {
        // The game's thread CPU per played frame, the bot's own thinking left out.
        PrintFigure("sim_us_per_frame_level1",
                    Median(FirstLevel, [](const RunCost& run) { return run.gameMicrosecondsPerFrame; }),
                    "us");
        // That frame over the wall-clock time of its physics steps.
        PrintFigure("game_frame_vs_physics_ratio",
                    Median(FirstLevel, [](const RunCost& run) { return run.frameToPhysicsRatio; }), "ratio");
    }
    if (measured.contains(TwentiethLevel)) {
        // As sim_us_per_frame_level1, on the twentieth level.
        PrintFigure("game_cpu_us_per_frame_level20",
                    Median(TwentiethLevel, [](const RunCost& run) { return run.gameMicrosecondsPerFrame; }),
                    "us");
        // The bot's reading of the game and its decisions alone, per played frame.
        PrintFigure("bot_cpu_us_per_frame_level20",
                    Median(TwentiethLevel, [](const RunCost& run) { return run.botMicrosecondsPerFrame; }),
                    "us");
        // The game's frame over bare Bullet stepping copies of the level's live bodies, sampled
        // through the same run, as many steps per frame as the game took.
        PrintFigure("game_vs_raw_bullet_ratio_level20",
                    Median(TwentiethLevel, [](const RunCost& run) { return run.frameToRawBulletRatio; }),
                    "ratio");
    }
    return 0;
}
