// ironstack: the game's executable. The window and the game scenes arrive with the renderer; until
// then every run is a headless run of the engine's frame loop.
#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

int main(int argc, char** argv) {
    CLI::App app{"Iron Stack"};
    bool headless = false;
    double seconds = 1.0;
    app.add_flag("--headless", headless, "run without a window, with a fixed frame step");
    app.add_option("--seconds", seconds, "seconds of game time to run")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    if (!headless) {
        engine::Log::Warning("This build has no window yet; running headless");
    }
    engine::Runtime runtime;
    runtime.Scenes().CreateScene("Main");
    runtime.RunFor(seconds);
    engine::Log::Info("Ran {} frames ({} s of game time) headless", runtime.GetTime().frameCount,
                         runtime.GetTime().time);
    return 0;
}
