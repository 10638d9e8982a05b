// Runs the ironstack executable with arguments, collecting its exit code and everything it printed.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace game::testing {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

// The environment of a run in a window. These runs draw with Mesa's software GL, whose worker threads
// are still winding down when the sanitized build's leak check stops every thread at exit; its
// thread tracer then faults or hangs now and then, depending on nothing but timing and the memory
// layout. Leaks are still checked by every headless run and by the test programs themselves.
// Their sound goes to SDL's dummy output: mixed as in play, heard nowhere.
inline constexpr const char* WindowedRunEnvironment =
    "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0";

// `environment` is put in front of the command line (e.g. WindowedRunEnvironment).
inline RunResult RunApp(const std::string& arguments, const std::string& environment = "") {
    const std::string command =
        environment + (environment.empty() ? "" : " ") + IRONSTACK_APP_PATH + " " + arguments + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return result;
    }
    char buffer[4096];
    while (size_t count = fread(buffer, 1, sizeof buffer, pipe)) {
        result.output.append(buffer, count);
    }
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace game::testing
