// One Trigger to N listeners against a plain loop of virtual calls to the same N listeners.
// The figure is the worst ratio of the two (median times) over the listener counts measured.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <iostream>
#include <map>
#include <vector>

#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"

namespace {

using game::GameEventType;
using game::IEventSubscribable;
using game::InGameEvents;

// Each count becomes one argument of both benchmarks, which lets Ratios pair their results by it.
constexpr int64_t ListenerCounts[] = {8, 64, 512};

// Two listener kinds, interleaved, so that neither loop can be devirtualised into one direct call.
class Counter : public IEventSubscribable<GameEventType> {
public:
    void OnTriggerEvent(GameEventType eventType) override { count_ += static_cast<int64_t>(eventType); }

private:
    int64_t count_ = 0;
};

class Flagger : public IEventSubscribable<GameEventType> {
public:
    void OnTriggerEvent(GameEventType eventType) override { seen_ = eventType; }

private:
    GameEventType seen_ = GameEventType::StageLoaded;
};

// N listeners at stable addresses, subscribed to the bus for as long as the set lives.
class ListenerSet {
public:
    // Even positions get a Counter and odd ones a Flagger, so 8 listeners are four of each.
    // pointers_ keeps the order of subscription, which the plain loop follows too.
    explicit ListenerSet(int64_t count) {
        for (int64_t i = 0; i < count; ++i) {
            IEventSubscribable<GameEventType>* listener = nullptr;
            if (i % 2 == 0) {
                listener = &counters_.emplace_back();
            } else {
                listener = &flaggers_.emplace_back();
            }
            pointers_.push_back(listener);
            InGameEvents::Subscribe(listener);
        }
    }
    // Runs before the members are destroyed, so the listeners still exist while the bus lets go of
    // them.
    ~ListenerSet() {
        for (IEventSubscribable<GameEventType>* listener : pointers_) {
            InGameEvents::Dispose(listener);
        }
    }
    // A copy would hold pointers into the other set's deques and dispose of the same listeners a
    // second time.
    ListenerSet(const ListenerSet&) = delete;
    ListenerSet& operator=(const ListenerSet&) = delete;

    const std::vector<IEventSubscribable<GameEventType>*>& Pointers() const { return pointers_; }

private:
    // Deques, because emplace_back leaves earlier elements where they are; a growing vector would
    // move them and leave the bus with dangling pointers.
    std::deque<Counter> counters_;
    std::deque<Flagger> flaggers_;
    std::vector<IEventSubscribable<GameEventType>*> pointers_;
};

void BM_Trigger(benchmark::State& state) {
    ListenerSet listeners(state.range(0));
    GameEventType eventType = GameEventType::CoinPicked;
    for (auto _ : state) {
        // Makes the compiler treat the event type as unknown in each round, so it can't fold the
        // listeners' work into a constant. ClobberMemory below makes it treat their stored results
        // as read.
        benchmark::DoNotOptimize(eventType);
        InGameEvents::Trigger(eventType);
        benchmark::ClobberMemory();
    }
    // One item is one listener reached, which makes throughput comparable between listener counts.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The baseline. It builds the same ListenerSet, so the listeners are laid out in memory the same
// way, but calls them straight from the pointer list without going through Trigger.
void BM_VirtualCalls(benchmark::State& state) {
    ListenerSet listeners(state.range(0));
    const std::vector<IEventSubscribable<GameEventType>*>& pointers = listeners.Pointers();
    GameEventType eventType = GameEventType::CoinPicked;
    for (auto _ : state) {
        benchmark::DoNotOptimize(eventType);
        for (IEventSubscribable<GameEventType>* listener : pointers) {
            listener->OnTriggerEvent(eventType);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ListenerCountArgs(benchmark::internal::Benchmark* benchmark) {
    for (int64_t count : ListenerCounts) {
        benchmark->Arg(count);
    }
    // The repetitions are what make the library compute a median, which MedianKeeper picks up by
    // name. ReportAggregatesOnly drops the single repetitions from the report.
    benchmark->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_Trigger)->Apply(ListenerCountArgs);
BENCHMARK(BM_VirtualCalls)->Apply(ListenerCountArgs);

// Prints as usual and keeps the median time of every run, by function and listener count.
class MedianKeeper : public benchmark::ConsoleReporter {
public:
    // Called as results come in, with mean, median and other aggregates side by side; all but the
    // median are only printed. The function name and argument text, such as BM_Trigger and 64,
    // become the keys.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") {
                medians_[run.run_name.function_name][run.run_name.args] = run.GetAdjustedRealTime();
            }
        }
    }

    // Trigger time over virtual-call time for each listener count that both measured.
    std::map<std::string, double> Ratios() const {
        std::map<std::string, double> ratios;
        const auto trigger = medians_.find("BM_Trigger");
        const auto calls = medians_.find("BM_VirtualCalls");
        // A filter on the command line can leave out either benchmark; with no partner there is no
        // ratio, and main then prints no figure.
        if (trigger == medians_.end() || calls == medians_.end()) {
            return ratios;
        }
        for (const auto& [args, triggerTime] : trigger->second) {
            // A listener count missing from the baseline, or one with a time of zero, is skipped
            // rather than divided by. 40 ns against 20 ns gives 2.
            if (auto call = calls->second.find(args); call != calls->second.end() && call->second > 0.0) {
                ratios[args] = triggerTime / call->second;
            }
        }
        return ratios;
    }

private:
    std::map<std::string, std::map<std::string, double>> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // Passed to the library in place of its default reporter, and read only after the benchmarks
    // have finished.
    MedianKeeper reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const std::map<std::string, double> ratios = reporter.Ratios();
    if (ratios.empty()) {
        return 0;
    }
    double worst = 0.0;
    // The keys are text, so the lines come out as 512, 64, 8.
    for (const auto& [listeners, ratio] : ratios) {
        std::cout << "listeners " << listeners << ": trigger / virtual calls = " << ratio << "\n";
        worst = std::max(worst, ratio);
    }
    std::cout << "figure event_bus_vs_virtual_calls_ratio " << worst << " ratio" << std::endl;
    return 0;
}
