// Parse time of a record of N small sibling objects ({"a": 1} each) and of N empty ones, for
// N = 100,000 and 1,000,000. A linear parse spends the same time per sibling at both sizes; the
// figures are the time per sibling at 1M and the worst ratio of per-sibling time, 1M over 100k.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/ContentReader.h"

namespace {

constexpr engine::ContentLimits kUnlimited{std::size_t{1} << 30, 32};

std::string Siblings(int64_t count, const std::string& element) {
    std::string text = "[";
    for (int64_t i = 0; i < count; ++i) {
        text += (i ? "," : "") + element;
    }
    return text + "]";
}

void ParseSiblings(benchmark::State& state, const std::string& element) {
    const std::string text = Siblings(state.range(0), element);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::ParseContent(text, "bench.json", kUnlimited));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void SmallObjects(benchmark::State& state) {
    ParseSiblings(state, R"({"a":1})");
}
void EmptyObjects(benchmark::State& state) {
    ParseSiblings(state, "{}");
}

BENCHMARK(SmallObjects)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(EmptyObjects)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// Keeps the nanoseconds per sibling of each run by its name ("SmallObjects/100000").
class PerSiblingKeeper : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            const auto slash = name.find('/');
            const double count = std::stod(name.substr(slash + 1));
            perSibling_[name.substr(0, slash)][static_cast<int64_t>(count)] =
                run.GetAdjustedRealTime() * 1e6 / count;  // milliseconds per run to ns per sibling
        }
    }
    const std::map<std::string, std::map<int64_t, double>>& PerSibling() const { return perSibling_; }

private:
    std::map<std::string, std::map<int64_t, double>> perSibling_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    PerSiblingKeeper reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    double worstRatio = 0.0;
    double slowest = 0.0;
    for (const auto& [kind, times] : reporter.PerSibling()) {
        if (times.size() < 2) {
            continue;
        }
        const double small = times.begin()->second;
        const double large = times.rbegin()->second;
        std::cout << kind << ": " << small << " ns per sibling at " << times.begin()->first << ", " << large
                  << " at " << times.rbegin()->first << "\n";
        worstRatio = std::max(worstRatio, large / small);
        slowest = std::max(slowest, large);
    }
    if (worstRatio > 0.0) {
        std::cout << "figure content_parse_ns_per_sibling_1m " << slowest << " ns\n";
        std::cout << "figure content_parse_1m_over_100k_per_sibling_ratio " << worstRatio << " ratio"
                  << std::endl;
    }
    return 0;
}
