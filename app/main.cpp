// ironstack: the game's executable.
#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

int main(int argc, char** argv) {
    CLI::App app{"Iron Stack"};
    double seconds = 1.0;
    app.add_option("--seconds", seconds, "seconds of game time to run headless")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    engine::Runtime runtime;
    runtime.Scenes().CreateScene("Main");
    runtime.RunFor(seconds);
    engine::Log::Info("Ran {} frames headless", runtime.GetTime().frameCount);
    return 0;
}
