// The tween pass over 10,000 running tweens of the kinds the game runs at once: world and local
// moves, spins, scale pulses, canvas fades, material colours and plain float tweens, each looping
// forever at its own pace so that they are spread over every phase.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "bench/ConsoleOptions.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"

namespace {

// Fills a runtime with a fixed mix of endless tweens and times nothing but the manager's Update
// over them. TweenWorld builds the mix, BM_TweenPass checks its size and runs the passes, and
// FigureReporter turns the time per pass into nanoseconds per tween. The result reaches main
// through nsPerTween, which is printed once the benchmarks are done.
constexpr int TweenCount = 10000;
// Has to match the function name given to BENCHMARK, since the reporter picks its runs by it;
// otherwise the figure stays 0.
const char* const BenchmarkName = "BM_TweenPass";

double nsPerTween = 0.0;

// The mix adds up to TweenCount: 3000 moves, 1500 scales, 1000 spins, 2000 local moves, 500 fades,
// 500 colours and 1500 floats. A change to one loop must be balanced in another or in the
// constant.
struct TweenWorld {
    engine::Runtime runtime;
    // Must keep its size once the tweens exist, because their getters and setters hold references
    // to the elements.
    std::vector<float> values = std::vector<float>(1500, 0.0f);
    std::vector<std::shared_ptr<engine::Material>> materials;

    TweenWorld() {
        using engine::Ease;
        using engine::LoopType;
        using engine::Vec3;
        engine::Scene& scene = runtime.Scenes().CreateScene("Bench");
        engine::TweenManager& tweens = runtime.Tweens();
        engine::Random& random = runtime.GetRandom();
        auto seconds = [&random] { return random.Range(0.5f, 3.0f); };
        auto point = [&random] {
            return Vec3{random.Range(-5.0f, 5.0f), random.Range(0.0f, 3.0f), random.Range(0.0f, 50.0f)};
        };

        for (int i = 0; i < 3000; ++i) {
            engine::Transform& root = scene.CreateObject("mover").GetTransform();
            tweens.Move(root, point(), seconds()).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
            // The first half of the movers carry two tweens on the same transform.
            if (i < 1500) {
                tweens.Scale(root, 1.5f, seconds()).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
            }
        }
        for (int i = 0; i < 1000; ++i) {
            engine::SceneObject& parent = scene.CreateObject("spinner");
            // A full turn at constant speed ends facing the way it began, so the repeat shows no
            // jump.
            tweens
                .LocalRotate(parent.GetTransform(), {0.0f, 360.0f, 0.0f}, seconds(),
                             engine::RotateMode::FullTurn)
                .SetEase(Ease::Linear)
                .SetLoops(-1);
            for (int c = 0; c < 2; ++c) {
                engine::Transform& child = parent.CreateChild("part").GetTransform();
                tweens.LocalMove(child, point(), seconds())
                    .SetEase(Ease::OutCubic)
                    .SetLoops(-1, LoopType::Yoyo);
            }
        }
        for (int i = 0; i < 500; ++i) {
            auto& group = scene.CreateObject("panel").AddComponent<engine::CanvasGroup>();
            tweens.Fade(group, 0.0f, seconds()).SetLoops(-1, LoopType::Yoyo);
            materials.push_back(engine::Material::Create("flash"));
            tweens.MaterialColor(materials.back(), engine::Color::Red(), seconds())
                .SetLoops(-1, LoopType::Yoyo);
        }
        for (float& value : values) {
            tweens.To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, seconds())
                .SetLoops(-1);
        }
    }
};

// Every call builds a new world, so each run starts with all tweens at their beginning. The build
// lies outside the timed loop.
void BM_TweenPass(benchmark::State& state) {
    TweenWorld world;
    engine::TweenManager& tweens = world.runtime.Tweens();
    if (tweens.ActiveCount() != static_cast<size_t>(TweenCount)) {
        state.SkipWithError("the mix does not add up to the tween count");
        return;
    }
    for (auto _ : state) {
        // A fixed step keeps the work independent of the machine's speed. One loop of 0.5 to 3
        // seconds takes about 30 to 180 passes.
        tweens.Update(1.0 / 60.0);
    }
    benchmark::DoNotOptimize(world.values.data());
    state.counters["tweens"] = TweenCount;
}
BENCHMARK(BM_TweenPass)->Unit(benchmark::kMicrosecond);

// Prints as usual and keeps the time per pass for the figure: the median when the run is repeated.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_name.function_name != BenchmarkName) {
                continue;
            }
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // Single runs overwrite each other until a median arrives; from then on only another
            // median may replace the figure.
            if (median || (run.run_type == Run::RT_Iteration && !haveMedian_)) {
                haveMedian_ = median;
                const double nsPerUnit = run.time_unit == benchmark::kMicrosecond ? 1e3 : 1.0;
                // A pass of 1200 microseconds becomes 1,200,000 ns, or 120 ns for each of the
                // 10,000 tweens.
                nsPerTween = run.GetAdjustedRealTime() * nsPerUnit / TweenCount;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

private:
    bool haveMedian_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetConsoleEnabled(false);
    FigureReporter reporter(bench::ConsoleOptions(argc, argv));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("figure tween_update_ns_per_tween %.1f ns\n", nsPerTween);
    return 0;
}
