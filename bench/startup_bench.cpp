// How long a player waits for the first picture: the game started cold in a process of its own,
// from launching the process to its first frame drawn, presented and finished in a 540 x 960
// window (offscreen under SDL_VIDEODRIVER=offscreen), with a fresh save. The program launches
// itself with --first-frame for each of three starts and takes the median; the started process
// says when its first frame is done on the pipe it was given.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/AppOptions.h"
#include "app/GameStart.h"
#include "app/LastingGraphics.h"
#include "app/WindowScreen.h"
#include "bench/ConsoleOptions.h"
#include "bench/FreshFolder.h"
#include "bench/RunOptions.h"
#include "engine/core/Log.h"
#include "game/scenes/GameHost.h"

extern char** environ;

namespace {

constexpr const char* FirstFrameFlag = "--first-frame";

// In the started process: the game as the windowed app starts it, up to its first frame.
int DrawFirstFrame() {
    std::string problem;
    const std::optional<app::LastingGraphics> graphics =
        app::OpenLastingGraphics({.width = 540, .height = 960, .vsync = false}, problem);
    if (!graphics) {
        std::fprintf(stderr, "no window: %s\n", problem.c_str());
        return 1;
    }
    app::ApplyWindowScreen(graphics->window);
    const bench::FreshFolder data;
    app::AppOptions options = bench::RunOptions(data);
    const std::unique_ptr<game::GameHost> host =
        app::StartGame(options, engine::AdvertPolicy::Complete, true);
    host->Runtime().Step();
    graphics->painter.Paint(host->Runtime(), graphics->window.ScreenTarget());
    graphics->window.Present();
    glFinish();
    std::printf("first frame\n");
    std::fflush(stdout);
    host->Quit();
    return 0;
}

// Milliseconds from launching this program with the flag to its first frame; none when it failed.
std::optional<double> TimeColdStart(const char* program) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::string flag = FirstFrameFlag;
    std::string path = program;
    char* arguments[] = {path.data(), flag.data(), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::optional<double> milliseconds;
    if (spawned == 0) {
        std::string said;
        char buffer[256];
        ssize_t got = 0;
        while (said.find("first frame\n") == std::string::npos &&
               (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
            said.append(buffer, static_cast<size_t>(got));
        }
        if (said.find("first frame\n") != std::string::npos) {
            milliseconds =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
        int status = 0;
        waitpid(child, &status, 0);
    }
    close(pipeEnds[0]);
    return milliseconds;
}

std::string program;
std::vector<double> starts;

void BM_ColdStart(benchmark::State& state) {
    for (auto _ : state) {
        const std::optional<double> milliseconds = TimeColdStart(program.c_str());
        if (!milliseconds) {
            state.SkipWithError("the started game drew no first frame");
            return;
        }
        starts.push_back(*milliseconds);
        state.SetIterationTime(*milliseconds * 1e-3);
    }
}
BENCHMARK(BM_ColdStart)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetConsoleEnabled(false);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (argc == 2 && std::strcmp(argv[1], FirstFrameFlag) == 0) {
        return DrawFirstFrame();
    }
    program = "/proc/self/exe";
    benchmark::ConsoleReporter reporter(bench::ConsoleOptions(argc, argv));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (!starts.empty()) {
        std::ranges::sort(starts);
        // The median of three cold starts, launch to first frame finished.
        std::printf("figure cold_start_ms_to_first_frame %.1f ms\n", starts[starts.size() / 2]);
    }
    return 0;
}
