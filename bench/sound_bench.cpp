// Making the game's sounds, as a window run does once its audio output opens: every moment's
// sound and the music loop, synthesized at the rate an ordinary output asks for. The figure is
// the median time, which start-up pays in a window.
#include <benchmark/benchmark.h>

#include <iostream>
#include <vector>

#include "bench/ConsoleOptions.h"
#include "engine/audio/AudioService.h"
#include "game/device/GameSounds.h"

namespace {

constexpr int OutputRate = 44100;

void BM_MakeTheGameSounds(benchmark::State& state) {
    for (auto _ : state) {
        engine::AudioService audio;
        game::DefineGameSounds(audio.Bank());
        benchmark::DoNotOptimize(&audio.Open(OutputRate));
        audio.Close();
    }
}
BENCHMARK(BM_MakeTheGameSounds)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Prints as usual and keeps the median.
class MedianKeeper : public benchmark::ConsoleReporter {
public:
    explicit MedianKeeper(OutputOptions options) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") {
                milliseconds_ = run.GetAdjustedRealTime();
            }
        }
    }

    double Milliseconds() const { return milliseconds_; }

private:
    double milliseconds_ = -1.0;
};

}  // namespace

int main(int argc, char** argv) {
    MedianKeeper reporter(bench::ConsoleOptions(argc, argv));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.Milliseconds() >= 0.0) {
        std::cout << "figure sound_synthesis_ms " << reporter.Milliseconds() << " ms" << std::endl;
    }
    return 0;
}
